#pragma once
// How the writer turns model numbers into the integers of the format: rounded to the nearest with
// halves away from zero, a value that is not a number giving 0 and one beyond the signed 64-bit
// range the nearest limit.

#include <cstdint>
#include <string>

namespace fmt_pptx::write {

std::int64_t rounded(double value);
// `rounded` in decimal.
std::string rounded_text(double value);

}  // namespace fmt_pptx::write
