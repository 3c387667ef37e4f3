#pragma once
// ASCII helpers for the names and codes of formats and protocols (content types, part names,
// header names, hex colours, escapes), which compare without regard to case in ASCII only: they
// never fold other letters, whatever the locale.
#include <optional>
#include <string>
#include <string_view>

namespace base::ascii {

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `text` with its ASCII capitals made small.
std::string lowered(std::string_view text);

// Whether `a` and `b` are equal but for the case of ASCII letters.
bool equal_folded(std::string_view a, std::string_view b);

// The value of a hex digit of either case, or none.
constexpr std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

enum class HexCase : bool { Lower, Upper };

// The hex digit of `v` (0 to 15).
constexpr char hex_digit(unsigned v, HexCase c = HexCase::Lower) {
  return (c == HexCase::Lower ? "0123456789abcdef" : "0123456789ABCDEF")[v & 0xF];
}

}  // namespace base::ascii
