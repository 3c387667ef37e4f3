#include "fmt_ooxml/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace fmt_ooxml {

std::string number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<std::int64_t>(value));
  // The fixed form of the smallest subnormal needs 2 + 323 digits; the largest double 309.
  std::array<char, 400> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (ec != std::errc()) return "NaN";  // cannot happen with this buffer
  return std::string(buffer.data(), end);
}

}  // namespace fmt_ooxml
