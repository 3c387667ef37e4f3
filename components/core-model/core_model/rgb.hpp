#pragma once
// Rgb: an opaque colour of three 8-bit channels. Its text form is six upper-case hex digits, red
// first, without "#" (what colour attributes of the package parts hold); the parser also takes
// lower case, a leading "#" and the eight-digit alpha-first form, whose alpha pair it drops.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "core_model/color_parse_error.hpp"
#include "json/json.hpp"

namespace core_model::color {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  // "RRGGBB": (0, 10, 255) gives "000AFF".
  std::string to_hex() const;

  // An optional "#", then 6 (RRGGBB) or 8 (AARRGGBB) hex digits. Every character is checked before
  // the length, so "12G" is an invalid character rather than a bad length. Nothing is trimmed.
  [[nodiscard]] static std::expected<Rgb, ColorParseError> from_hex(std::string_view text);

  bool operator==(const Rgb&) const = default;
};

}  // namespace core_model::color

// A JSON string: written by to_hex, read by from_hex; a text that does not parse fails the read
// with the parser's message.
template <>
struct json::Codec<core_model::color::Rgb> {
  static json::Result<core_model::color::Rgb> read(json::Source& src);
  static void write(json::Writer& w, const core_model::color::Rgb& v);
};
