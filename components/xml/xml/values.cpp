#include "xml/values.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "base/exact.hpp"
#include "base/white_space.hpp"
#include "xml/tree.hpp"

namespace xml {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!is_digit(c)) return false;
  return true;
}

// A decimal floating-point number: optional sign, digits with an optional fraction (one of the two
// may be empty, not both), optional exponent. None for anything else; infinite when it overflows.
std::optional<double> parse_decimal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::size_t int_begin = i;
  while (i < s.size() && is_digit(s[i])) ++i;
  std::size_t int_digits = i - int_begin;
  std::size_t frac_digits = 0;
  if (i < s.size() && s[i] == '.') {
    std::size_t frac_begin = ++i;
    while (i < s.size() && is_digit(s[i])) ++i;
    frac_digits = i - frac_begin;
  }
  if (int_digits + frac_digits == 0) return std::nullopt;
  std::size_t mantissa_end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!all_digits(s.substr(i))) return std::nullopt;
    i = s.size();
  }
  if (i != s.size()) return std::nullopt;
  std::string_view unsigned_part = s.substr(int_begin);
  double value = 0;
  auto [ptr, ec] = std::from_chars(unsigned_part.data(), unsigned_part.data() + unsigned_part.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Beyond what a double holds: too large or too small, by the decimal exponent of the leading
    // significant digit.
    std::string_view mantissa = s.substr(int_begin, mantissa_end - int_begin);
    std::size_t lead = mantissa.find_first_of("123456789");
    std::size_t point = mantissa.find('.');
    if (point == std::string_view::npos) point = mantissa.size();
    long long magnitude = 0;
    if (lead != std::string_view::npos)
      magnitude = lead < point ? static_cast<long long>(point - lead - 1) : -static_cast<long long>(lead - point);
    if (mantissa_end < s.size()) {
      std::string_view exp = s.substr(mantissa_end + 1);
      bool negative_exp = exp.starts_with('-');
      if (exp.starts_with('-') || exp.starts_with('+')) exp.remove_prefix(1);
      long long e = 0;
      for (char c : exp) e = e > 1000000000 ? e : e * 10 + (c - '0');
      magnitude += negative_exp ? -e : e;
    }
    value = lead == std::string_view::npos || magnitude < 0 ? 0.0 : HUGE_VAL;
  } else if (ec != std::errc() || ptr != unsigned_part.data() + unsigned_part.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<bool> parse_bool(std::string_view raw) {
  std::string_view text = base::trim(raw);
  if (text == "1" || text == "true" || text == "on") return true;
  if (text == "0" || text == "false" || text == "off") return false;
  return std::nullopt;
}

std::optional<double> parse_f64(std::string_view raw) {
  auto value = parse_decimal(base::trim(raw));
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parse_i64(std::string_view raw) {
  std::string_view text = base::trim(raw);
  if (text.empty()) return std::nullopt;
  std::string_view digits = text;
  bool negative = false;
  if (digits[0] == '+' || digits[0] == '-') {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (all_digits(digits)) {
    // Read through the sign so that the most negative value fits.
    std::string signed_text = (negative ? "-" : "") + std::string(digits);
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(signed_text.data(), signed_text.data() + signed_text.size(), value);
    if (ec == std::errc() && ptr == signed_text.data() + signed_text.size()) return value;
  }
  auto value = parse_decimal(text);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > 9e15) return std::nullopt;
  return base::round_half_away(*value);
}

std::optional<std::uint32_t> parse_u32(std::string_view raw) {
  std::string_view text = base::trim(raw);
  if (text.empty()) return std::nullopt;
  std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
  if (all_digits(digits)) {
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc() && ptr == digits.data() + digits.size()) return value;
  }
  auto value = parse_decimal(text);
  if (!value || !std::isfinite(*value) || *value > 4294967295.0) return std::nullopt;
  if (*value < 0) return std::nullopt;  // -0 compares equal to 0 and passes
  std::int64_t rounded = base::round_half_away(*value);
  if (rounded > 4294967295) return std::nullopt;
  return static_cast<std::uint32_t>(rounded);
}

std::optional<bool> bool_attr(const El& el, std::string_view name) {
  auto v = el.attr(name);
  return v ? parse_bool(*v) : std::nullopt;
}

std::optional<std::uint32_t> u32_attr(const El& el, std::string_view name) {
  auto v = el.attr(name);
  return v ? parse_u32(*v) : std::nullopt;
}

}  // namespace xml
