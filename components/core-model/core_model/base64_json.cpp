#include "core_model/base64_json.hpp"

#include "base/base64.hpp"

namespace core_model::media {

json::Result<std::vector<std::uint8_t>> base64_json::read(json::Source& src) {
  if (TRY(src.peek()) != json::Type::String) return std::unexpected(src.invalid_type("a string"));
  auto bytes = base::base64_decode(TRY(src.read_string()));
  if (!bytes) return std::unexpected(src.fail(json::Error::custom(bytes.error().message())));
  return std::move(*bytes);
}

void base64_json::write(json::Writer& w, const std::vector<std::uint8_t>& bytes) {
  w.string(base::base64_encode(bytes));
}

void base64_json::write(json::Writer& w, const SharedBytes& bytes) { w.string(base::base64_encode(bytes.span())); }

}  // namespace core_model::media
