/*
 * Does 64-bit arithmetic in 128 bits, where a sum, difference or product of two 64-bit values is
 * exact, and narrows only at the end. Narrowing takes one of two paths: fit reports a value out of
 * range as none, while saturate_i64 pins it to the nearer limit. Doubles go through clamp_double,
 * which tests the range before the cast.
 */
#include "base/exact.hpp"

#include <cmath>
#include <limits>

namespace base {
namespace {
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::optional<std::int64_t> fit(i128 v) {
  if (v < kMin || v > kMax) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

// Doubles at or beyond ±2^63 do not fit; 2^63 itself is exactly representable, so compare with it.
constexpr double kTwo63 = 9223372036854775808.0;

// The lower test is strict because -2^63 is itself a valid result; casting a NaN or a value out of
// range would be undefined.
std::int64_t clamp_double(double v) {
  if (std::isnan(v)) return 0;
  if (v >= kTwo63) return kMax;
  if (v < -kTwo63) return kMin;
  return static_cast<std::int64_t>(v);
}
}  // namespace

std::int64_t saturate_i64(i128 v) {
  if (v < kMin) return kMin;
  if (v > kMax) return kMax;
  return static_cast<std::int64_t>(v);
}

// Both arguments are widened to pick the 128-bit floor_div. With -7, 1 and 2 the built-in quotient
// -3 leaves a remainder, so the result is -4.
std::int64_t mul_div_floor(std::int64_t a, std::int64_t b, std::int64_t c) {
  return saturate_i64(floor_div(static_cast<i128>(a) * b, static_cast<i128>(c)));
}

std::int64_t round_half_away_wide(double v) {
  if (std::isnan(v)) return 0;
  return clamp_double(std::round(v));
}

// Rounds in 64 bits first, then clamps: 2147483647.5 becomes 2147483648 and ends at 2147483647.
std::int32_t round_half_away_i32(double v) {
  std::int64_t r = round_half_away(v);
  if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

std::uint32_t round_half_away_u32(double v) {
  std::int64_t r = round_half_away(v);
  if (r < 0) return 0;
  if (r > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(r);
}

std::int64_t trunc_saturate(double v) { return clamp_double(std::trunc(v)); }

std::optional<std::int64_t> checked_add(std::int64_t a, std::int64_t b) { return fit(static_cast<i128>(a) + b); }
std::optional<std::int64_t> checked_sub(std::int64_t a, std::int64_t b) { return fit(static_cast<i128>(a) - b); }
std::optional<std::int64_t> checked_mul(std::int64_t a, std::int64_t b) { return fit(static_cast<i128>(a) * b); }
std::int64_t saturating_add(std::int64_t a, std::int64_t b) { return saturate_i64(static_cast<i128>(a) + b); }
std::int64_t saturating_sub(std::int64_t a, std::int64_t b) { return saturate_i64(static_cast<i128>(a) - b); }
std::int64_t saturating_mul(std::int64_t a, std::int64_t b) { return saturate_i64(static_cast<i128>(a) * b); }

}  // namespace base
