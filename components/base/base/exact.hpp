#pragma once
// Exact integer arithmetic shared by every model: floor division, rounding of doubles to integers
// without undefined casts, and checked 64-bit arithmetic through 128-bit intermediates.
#include <cstdint>
#include <optional>

namespace base {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

// Floor of a / b (b != 0); rounds towards negative infinity unlike the built-in division.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
constexpr i128 floor_div(i128 a, i128 b) {
  i128 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// ⌊a·b / c⌋ with a 128-bit intermediate, saturated to the 64-bit range (c != 0).
std::int64_t mul_div_floor(std::int64_t a, std::int64_t b, std::int64_t c);

// Saturates a 128-bit value to the signed 64-bit range.
std::int64_t saturate_i64(i128 v);

// The rounding below for values of 2^52 and more in size, and NaN.
std::int64_t round_half_away_wide(double v);

// Rounds half away from zero; NaN gives 0, values beyond the range saturate. Below 2^52 in size
// the truncation and the fraction left are exact: no library call and no branch on the fraction
// (handle sampling rounds some hundred values per shape).
inline std::int64_t round_half_away(double v) {
  if (!(v < 0x1p52 && v > -0x1p52)) return round_half_away_wide(v);
  const auto whole = static_cast<std::int64_t>(v);
  const double rest = v - static_cast<double>(whole);
  return whole + static_cast<std::int64_t>(rest >= 0.5) - static_cast<std::int64_t>(rest <= -0.5);
}
// The same, saturated to the 32-bit ranges.
std::int32_t round_half_away_i32(double v);
std::uint32_t round_half_away_u32(double v);

// Truncates towards zero with the same saturation rules (NaN gives 0).
std::int64_t trunc_saturate(double v);

// Checked arithmetic: none when the exact result does not fit.
std::optional<std::int64_t> checked_add(std::int64_t a, std::int64_t b);
std::optional<std::int64_t> checked_sub(std::int64_t a, std::int64_t b);
std::optional<std::int64_t> checked_mul(std::int64_t a, std::int64_t b);
// Saturating forms.
std::int64_t saturating_add(std::int64_t a, std::int64_t b);
std::int64_t saturating_sub(std::int64_t a, std::int64_t b);
std::int64_t saturating_mul(std::int64_t a, std::int64_t b);

}  // namespace base
