// The text reader over arbitrary bytes: it must never crash, read out of bounds or recurse past
// its limit, and whatever it reads must write back to text that reads as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto value = json::parse(text, 64);
  if (!value) return 0;
  std::string written = json::to_text(*value);
  auto again = json::parse(written, 64);
  if (!again || !(json::to_text(*again) == written)) std::abort();
  return 0;
}
