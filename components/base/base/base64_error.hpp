#pragma once
// Base64Error: the first rule of strict Base64 that a text breaks. Its message is the whole text
// that callers put into messages of their own.
#include <cstddef>
#include <string>

namespace base {

struct Base64Error {
  enum class Kind : unsigned char {
    BadLength,     // the length in bytes is not a multiple of 4; `at` is that length
    BadCharacter,  // a byte outside the alphabet; `at` is its offset in the whole text
    BadPadding,    // more than two "=", or "=" in a quartet that is not the last
  };
  Kind kind = Kind::BadPadding;
  std::size_t at = 0;

  static Base64Error bad_length(std::size_t length) { return {Kind::BadLength, length}; }
  static Base64Error bad_character(std::size_t offset) { return {Kind::BadCharacter, offset}; }
  static Base64Error bad_padding() { return {Kind::BadPadding, 0}; }

  // "base64 length 13 is not a multiple of 4", "invalid base64 character at offset 5",
  // "invalid base64 padding".
  std::string message() const;

  bool operator==(const Base64Error&) const = default;
};

}  // namespace base
