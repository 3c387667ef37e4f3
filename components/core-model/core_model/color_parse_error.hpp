#pragma once
// ColorParseError: why a text is not a hexadecimal colour. Both cases keep the whole input as it
// was given (a leading "#" included) so the message can quote it.
#include <cstddef>
#include <string>
#include <utility>

namespace core_model::color {

struct ColorParseError {
  enum class Kind : unsigned char {
    InvalidLength,     // only hex digits, but not 6 or 8 of them
    InvalidCharacter,  // something other than a hex digit after the optional "#"
  };
  Kind kind = Kind::InvalidCharacter;
  std::string input;
  std::size_t digits = 0;  // InvalidLength: digits after the optional "#"

  static ColorParseError invalid_length(std::string input, std::size_t digits) {
    return {Kind::InvalidLength, std::move(input), digits};
  }
  static ColorParseError invalid_character(std::string input) { return {Kind::InvalidCharacter, std::move(input), 0}; }

  // "invalid hex color length 4 in \"#1234\": expected 6 or 8 hex digits",
  // "invalid character in hex color \"12G456\"".
  std::string message() const;

  bool operator==(const ColorParseError&) const = default;
};

}  // namespace core_model::color
