#include "core_model/geometry/presets/number.hpp"

#include <charconv>

#include "base/decimal.hpp"

namespace core_model::geometry::presets {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Drops a leading plus sign, which from_chars does not take; a minus stays for from_chars. A plus
// followed by a minus is no number, so it is kept for from_chars to refuse.
std::string_view without_plus(std::string_view token) {
  if (token.size() > 1 && token[0] == '+' && token[1] != '-') token.remove_prefix(1);
  return token;
}

// Whole numbers of up to 15 digits, the common case of the table, are exact in a double and
// read without from_chars.
std::optional<double> read_whole(std::string_view token) {
  const bool negative = !token.empty() && token[0] == '-';
  const std::string_view digits = negative ? token.substr(1) : token;
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -static_cast<double>(value) : static_cast<double>(value);
}

}  // namespace

std::optional<double> read_float(std::string_view token) {
  if (const auto whole = read_whole(without_plus(token))) return whole;
  // A number too small for a double is refused, as one too large is.
  const auto value = base::decimal::read(token, base::decimal::Underflow::Refuse);
  if (!value) return std::nullopt;
  return *value;
}

std::optional<std::int64_t> read_int(std::string_view token) {
  token = without_plus(token);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
  return value;
}

}  // namespace core_model::geometry::presets
