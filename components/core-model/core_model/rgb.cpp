/*
 * Converts colours between three channel bytes and hex text, and carries that text through JSON.
 * Parsing checks the characters, then the length, and only then decodes pairs, since pair_at has
 * no error path. The JSON reader turns a parse error into a read failure at the source.
 */
#include "core_model/rgb.hpp"

#include <optional>

#include "base/ascii.hpp"

namespace core_model::color {

namespace {

std::uint8_t pair_at(std::string_view digits, std::size_t i) {
  // Both characters must already be known hex digits, as the optionals are dereferenced unchecked.
  // "0A" gives 0 * 16 + 10 = 10.
  return static_cast<std::uint8_t>(*base::ascii::hex_value(digits[i]) * 16 + *base::ascii::hex_value(digits[i + 1]));
}

}  // namespace

std::string Rgb::to_hex() const {
  std::string out(6, '0');
  const std::uint8_t channels[] = {r, g, b};
  for (std::size_t i = 0; i < 3; ++i) {
    out[2 * i] = base::ascii::hex_digit(channels[i] >> 4, base::ascii::HexCase::Upper);
    out[2 * i + 1] = base::ascii::hex_digit(channels[i] & 0xF, base::ascii::HexCase::Upper);
  }
  return out;
}

std::expected<Rgb, ColorParseError> Rgb::from_hex(std::string_view text) {
  std::string_view digits = text;
  // Only one "#" is dropped; a second fails as an invalid character. Errors still quote the whole
  // text.
  if (digits.starts_with('#')) digits.remove_prefix(1);
  for (char c : digits)
    if (!base::ascii::hex_value(c)) return std::unexpected(ColorParseError::invalid_character(std::string(text)));
  // "80FF0000" becomes "FF0000", so both forms decode from index 0.
  if (digits.size() == 8) digits.remove_prefix(2);  // AARRGGBB: the alpha pair is dropped
  else if (digits.size() != 6)
    return std::unexpected(ColorParseError::invalid_length(std::string(text), digits.size()));
  return Rgb{pair_at(digits, 0), pair_at(digits, 2), pair_at(digits, 4)};
}

}  // namespace core_model::color

json::Result<core_model::color::Rgb> json::Codec<core_model::color::Rgb>::read(json::Source& src) {
  if (TRY(src.peek()) != json::Type::String) return std::unexpected(src.invalid_type("a string"));
  auto rgb = core_model::color::Rgb::from_hex(TRY(src.read_string()));
  if (!rgb) return std::unexpected(src.fail(json::Error::custom(rgb.error().message())));
  return *rgb;
}

void json::Codec<core_model::color::Rgb>::write(json::Writer& w, const core_model::color::Rgb& v) {
  w.string(v.to_hex());
}
