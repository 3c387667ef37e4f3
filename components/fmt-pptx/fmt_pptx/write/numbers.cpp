#include "fmt_pptx/write/numbers.hpp"

#include <cmath>
#include <limits>

namespace fmt_pptx::write {

std::int64_t rounded(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  // 2^63 is exactly representable; every double below it converts without overflow.
  if (r >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

std::string rounded_text(double value) { return std::to_string(rounded(value)); }

}  // namespace fmt_pptx::write
