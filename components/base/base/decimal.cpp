#include "base/decimal.hpp"

#include <charconv>
#include <system_error>

namespace base::decimal {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// How many places the first significant digit of the mantissa stands before the point (after it:
// zero or less), which with the exponent tells a number too small from one too large.
struct Shape {
  bool valid = false;
  std::int64_t magnitude = 0;
  std::int64_t exponent = 0;
};

Shape shape_of(std::string_view t) {
  Shape s;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  bool significant = false;
  for (; i < t.size() && (is_digit(t[i]) || t[i] == '.'); ++i) {
    if (t[i] == '.') {
      if (point) return s;
      point = true;
      continue;
    }
    ++digits;
    if (t[i] != '0') significant = true;
    if (significant && !point) ++s.magnitude;
    if (!significant && point) --s.magnitude;
  }
  if (digits == 0) return s;
  if (i < t.size()) {
    if (t[i] != 'e' && t[i] != 'E') return s;
    ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) return s;
    for (; i < t.size(); ++i) {
      if (!is_digit(t[i])) return s;
      if (s.exponent < 1'000'000'000) s.exponent = s.exponent * 10 + (t[i] - '0');  // far beyond any range
    }
    if (negative) s.exponent = -s.exponent;
  }
  s.valid = true;
  return s;
}

}  // namespace

std::expected<double, Failure> read(std::string_view text, Underflow underflow) {
  const Shape shape = shape_of(text);
  if (!shape.valid) return std::unexpected(Failure::Invalid);
  const bool negative = text.front() == '-';
  const std::string_view body = text.substr(text.front() == '+' ? 1 : 0);  // from_chars takes no "+"
  double v = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  if (ec == std::errc::result_out_of_range) {
    if (shape.magnitude + shape.exponent > 0 || underflow == Underflow::Refuse)
      return std::unexpected(Failure::OutOfRange);
    return negative ? -0.0 : 0.0;
  }
  if (ec != std::errc() || end != body.data() + body.size()) return std::unexpected(Failure::Invalid);
  return v;
}

}  // namespace base::decimal
