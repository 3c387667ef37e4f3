#include "core_model/base64_json.hpp"

#include "base/base64.hpp"

namespace core_model::media {

json::Result<std::vector<std::uint8_t>> base64_json::read(json::Source& src) {
  if (TRY(src.peek()) != json::Type::String) return std::unexpected(src.invalid_type("a string"));
  auto bytes = base::base64_decode(TRY(src.read_string()));
  if (!bytes) return std::unexpected(src.fail(json::Error::custom(bytes.error().message())));
  return std::move(*bytes);
}

// Base64 text needs no escape: encoded straight into the writer's text.
void base64_json::write(json::Writer& w, const std::vector<std::uint8_t>& bytes) {
  w.filled_string(base::base64_encoded_size(bytes.size()), [&](char* out) { base::base64_encode_to(bytes, out); });
}

void base64_json::write(json::Writer& w, const SharedBytes& bytes) {
  w.filled_string(base::base64_encoded_size(bytes.size()),
                  [&](char* out) { base::base64_encode_to(bytes.span(), out); });
}

}  // namespace core_model::media
