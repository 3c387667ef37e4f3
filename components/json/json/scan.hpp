#pragma once
// The text reader's and writer's fast paths, kept apart so that they can be checked against the
// full conversion: runs of plain string bytes and of white space found eight at a time, and
// numbers that convert exactly without the general decimal reader.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "json/number.hpp"

namespace json::scan {

// A byte that a string's text can hold as it stands: no quote, backslash, control character or
// byte of a multi-byte UTF-8 sequence.
inline bool plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// The index of the first byte at or after `i` that is not plain (the size when there is none).
inline std::size_t plain_run(std::string_view s, std::size_t i) {
  const char* p = s.data();
  const std::size_t n = s.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t high = 0x8080808080808080ull;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, p + i, 8);
      // Zero bytes of w ^ c are bytes equal to c; a borrow from w - 0x20 marks bytes below 0x20.
      // Borrows can only flag bytes above a true hit, so the lowest flagged byte is a true one.
      const std::uint64_t quote = w ^ (ones * '"');
      const std::uint64_t slash = w ^ (ones * '\\');
      const std::uint64_t hits =
          (((quote - ones) & ~quote) | ((slash - ones) & ~slash) | ((w - ones * 0x20) & ~w) | w) & high;
      if (hits != 0) return i + static_cast<std::size_t>(std::countr_zero(hits) >> 3);
    }
  }
  while (i < n && plain(static_cast<unsigned char>(p[i]))) ++i;
  return i;
}

// JSON white space: blank, line feed, tab and carriage return.
inline bool space(unsigned char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// The index of the first byte at or after `i` that is not white space (the size when there is
// none): indented text has runs of blanks, looked at eight bytes at a time.
inline std::size_t space_run(std::string_view s, std::size_t i) {
  const char* p = s.data();
  const std::size_t n = s.size();
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t low = 0x7f7f7f7f7f7f7f7full;
    constexpr std::uint64_t high = 0x8080808080808080ull;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, p + i, 8);
      // The high bit of each byte of w equal to c, exactly: no carry crosses a byte.
      const auto equal = [w](unsigned char c) {
        const std::uint64_t t = w ^ (ones * c);
        return ~(((t & low) + low) | t) & high;
      };
      const std::uint64_t other = ~(equal(' ') | equal('\n') | equal('\t') | equal('\r')) & high;
      if (other != 0) return i + static_cast<std::size_t>(std::countr_zero(other) >> 3);
    }
  }
  while (i < n && space(static_cast<unsigned char>(p[i]))) ++i;
  return i;
}

// Of eight bytes read as a little-endian word, how many from the first are ASCII digits (0 to 8).
// A byte may carry into the next only when it is not a digit itself, so the bytes before the first
// other one are judged exactly.
inline int leading_digits(std::uint64_t w) {
  constexpr std::uint64_t high = 0xF0F0F0F0F0F0F0F0ull;
  constexpr std::uint64_t zeros = 0x3030303030303030ull;
  const std::uint64_t other = ((w & high) ^ zeros) | (((w + 0x0606060606060606ull) & high) ^ zeros);
  return other == 0 ? 8 : std::countr_zero(other) >> 3;
}

// The value of the first `n` (1 to 8) digits of eight bytes read as a little-endian word: the
// digits moved to the top, the bytes below them taken as leading zeros, then combined in pairs,
// fours and eights.
inline std::uint64_t digits_value(std::uint64_t w, int n) {
  std::uint64_t v = (w - 0x3030303030303030ull) << (8 * (8 - n));
  v = v * 10 + (v >> 8);
  constexpr std::uint64_t mask = 0x000000FF000000FFull;
  constexpr std::uint64_t mul1 = 100 + (1000000ull << 32);
  constexpr std::uint64_t mul2 = 1 + (10000ull << 32);
  return (((v & mask) * mul1) + (((v >> 16) & mask) * mul2)) >> 32;
}

// Converts the text of a syntactically valid JSON number when that can be done exactly without
// the general reader: integers of up to 19 digits, and decimals whose digits make an integer of at
// most 2^53 scaled by a power of ten of at most 22 (both exact doubles, so one correctly rounded
// operation gives the nearest double). False when the number needs the full conversion.
bool fast_number(std::string_view text, bool integral, Number& out);

// The digits of a number, gathered as a reader walks them: the significant ones as an integer
// (leading zeros skipped), and the power of ten that the fraction's digits and the exponent make.
struct Decimal {
  std::uint64_t mantissa = 0;
  int significant = 0;  // digits from the first non-zero one
  int exponent = 0;
  bool negative = false;
  bool inexact = false;  // more than 19 significant digits, or more than 4 exponent digits

  void digit(char c) {
    if (mantissa == 0 && c == '0') return;
    if (++significant > 19) {
      inexact = true;
      return;
    }
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
  }
  void fraction_digit(char c) {
    digit(c);
    --exponent;
  }
  // The exponent part's value, `e`, read from its `digits` digits.
  void scale(int e, int digits, bool down) {
    if (digits > 4) inexact = true;
    else exponent += down ? -e : e;
  }
};

// The number the gathered digits make, under the conditions fast_number states; false when it
// needs the full conversion.
bool exact_number(const Decimal& d, bool integral, Number& out);

}  // namespace json::scan
