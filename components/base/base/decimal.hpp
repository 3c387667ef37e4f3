#pragma once
// Reading a decimal number in the usual notation: an optional sign ("+" or "-"), digits with an
// optional point (at least one digit on either side of it), and an optional exponent ("e" or "E",
// an optional sign, at least one digit). The whole text must be the number; nothing is allocated.
#include <cstdint>
#include <expected>
#include <string_view>

namespace base::decimal {

enum class Failure : std::uint8_t {
  Invalid,     // not a number in this notation
  OutOfRange,  // too large for a double (or too small, where the caller refuses that)
};

// What a number too small for a double reads as: the formats differ here.
enum class Underflow : std::uint8_t {
  ToZero,  // zero of the number's sign
  Refuse,  // Failure::OutOfRange
};

std::expected<double, Failure> read(std::string_view text, Underflow underflow);

}  // namespace base::decimal
