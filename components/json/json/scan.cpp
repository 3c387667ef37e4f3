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
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  int significant = 0;  // digits from the first non-zero one
  int exponent = 0;
  auto digit = [&](char c) {
    if (mantissa == 0 && c == '0') return true;
    if (++significant > 19) return false;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    return true;
  };
  for (; p != end && is_digit(*p); ++p) {
    if (!digit(*p)) return false;
  }
  if (integral) {
    if (p != end) return false;
    if (!negative) {
      out = Number::of_unsigned(mantissa);
      return true;
    }
    if (mantissa == 0) return false;  // negative zero: the full conversion decides
    constexpr std::uint64_t most_negative = std::uint64_t{1} << 63;
    if (mantissa > most_negative) return false;
    out = Number::of_signed(mantissa == most_negative ? INT64_MIN : -static_cast<std::int64_t>(mantissa));
    return true;
  }
  if (p != end && *p == '.') {
    for (++p; p != end && is_digit(*p); ++p) {
      if (!digit(*p)) return false;
      --exponent;
    }
  }
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool down = false;
    if (p != end && (*p == '+' || *p == '-')) down = *p++ == '-';
    int e = 0;
    for (int digits = 0; p != end && is_digit(*p); ++p) {
      if (++digits > 4) return false;
      e = e * 10 + (*p - '0');
    }
    exponent += down ? -e : e;
  }
  if (p != end || mantissa > exact_limit || exponent < -22 || exponent > 22) return false;
  double v = static_cast<double>(mantissa);
  v = exponent >= 0 ? v * powers_of_ten[exponent] : v / powers_of_ten[-exponent];
  out = Number::of_float(negative ? -v : v);
  return true;
}

}  // namespace json::scan
