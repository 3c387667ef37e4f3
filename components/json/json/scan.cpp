/*
 * Converts number text only where the result is sure to be exact. fast_number gathers the text
 * into a Decimal in one pass; exact_number judges it and writes the result. When either gives
 * false, the output is untouched.
 */
#include "json/scan.hpp"

namespace json::scan {
namespace {

constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t exact_limit = std::uint64_t{1} << 53;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool fast_number(std::string_view text, bool integral, Number& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  Decimal d;
  d.negative = p != end && *p == '-';
  if (d.negative) ++p;
  for (; p != end && is_digit(*p); ++p) d.digit(*p);
  if (integral) return p == end && exact_number(d, true, out);
  if (p != end && *p == '.')
    for (++p; p != end && is_digit(*p); ++p) d.fraction_digit(*p);
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool down = false;
    if (p != end && (*p == '+' || *p == '-')) down = *p++ == '-';
    int e = 0, digits = 0;
    // Digits past the fourth are counted but not added, so e stays at most 9999; the count then
    // makes scale mark the number inexact.
    for (; p != end && is_digit(*p); ++p)
      if (++digits <= 4) e = e * 10 + (*p - '0');
    d.scale(e, digits, down);
  }
  return p == end && exact_number(d, false, out);
}

bool exact_number(const Decimal& d, bool integral, Number& out) {
  if (d.inexact) return false;
  if (integral) {
    if (!d.negative) {
      out = Number::of_unsigned(d.mantissa);
      return true;
    }
    if (d.mantissa == 0) return false;  // negative zero: the full conversion decides
    constexpr std::uint64_t most_negative = std::uint64_t{1} << 63;
    if (d.mantissa > most_negative) return false;
    // 2^63 has no positive int64_t form to negate, so it is given as INT64_MIN directly.
    out = Number::of_signed(d.mantissa == most_negative ? INT64_MIN : -static_cast<std::int64_t>(d.mantissa));
    return true;
  }
  if (d.mantissa > exact_limit || d.exponent < -22 || d.exponent > 22) return false;
  double v = static_cast<double>(d.mantissa);
  // For 1.25e3 the mantissa is 125 and the exponent -2 + 3 = 1, giving 125 * 10 = 1250.
  v = d.exponent >= 0 ? v * powers_of_ten[d.exponent] : v / powers_of_ten[-d.exponent];
  out = Number::of_float(d.negative ? -v : v);
  return true;
}

}  // namespace json::scan
