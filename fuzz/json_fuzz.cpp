// The text reader over arbitrary bytes: it must never crash, read out of bounds or recurse past
// its limit, and whatever it reads must write back to text that reads as the same value. The
// reader's inline reads must give what its full reads give: the same value, or the same error at
// the same place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/try.hpp"
#include "json/json.hpp"
#include "json/text_source.hpp"

namespace {

// As json::parse, every read the full way.
json::Result<json::Value> parse_full(std::string_view text) {
  json::TextSource src(text, 64);
  src.full_reads_only();
  auto v = src.capture();
  if (!v) return v;
  TRY(src.finish());
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto value = json::parse(text, 64);
  const auto full = parse_full(text);
  if (value.has_value() != full.has_value()) std::abort();
  if (value ? !(*value == *full) : value.error().text() != full.error().text()) std::abort();
  if (!value) return 0;
  std::string written = json::to_text(*value);
  auto again = json::parse(written, 64);
  if (!again || !(json::to_text(*again) == written)) std::abort();
  return 0;
}
