/*
 * Translates between OOXML field type names and the TextField variant: reading tries the slide
 * number, then the numbered dates, and keeps any other name verbatim, while writing rebuilds the
 * name from the alternative held.
 */
#include "model_prisk/text/text_field.hpp"

#include <optional>

#include "base/choice_define.hpp"

namespace model_prisk::text {
namespace {

constexpr std::string_view kSlideNumber = "slidenum";
constexpr std::string_view kDateTime = "datetime";

// An unsigned 8-bit decimal: an optional "+", then one or more digits and nothing else.
std::optional<std::uint8_t> parse_u8(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  unsigned value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    // Checked after each digit, so a long run of digits stops before `value` can wrap. "0013"
    // passes as 13; "256" fails at its last digit.
    if (value > 255) return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

TextField TextField::from_ooxml(std::string_view type) {
  if (type == kSlideNumber) return SlideNumberField{};
  if (type.starts_with(kDateTime)) {
    std::string_view rest = type.substr(kDateTime.size());
    if (rest.empty()) return DateTimeField{0};
    // Format 0 stands for the bare name, so "datetime0" and "datetime14" fall through to
    // OtherField and keep their spelling.
    if (auto n = parse_u8(rest); n && *n >= 1 && *n <= 13) return DateTimeField{*n};
  }
  return OtherField{std::string(type)};
}

std::string TextField::ooxml_type() const {
  const variant& v = *this;
  if (std::holds_alternative<SlideNumberField>(v)) return std::string(kSlideNumber);
  if (const auto* d = std::get_if<DateTimeField>(&v)) {
    std::string out(kDateTime);
    // A date read from "datetime+07" holds 7 and is written as "datetime7".
    if (d->format != 0) out += std::to_string(d->format);
    return out;
  }
  return std::get<OtherField>(v).type;
}

BASE_CHOICE_DEFINE(TextField)

}  // namespace model_prisk::text

JSON_CODEC_DEFINE(model_prisk::text::DateTimeField)
JSON_CODEC_DEFINE(model_prisk::text::OtherField)
JSON_CODEC_DEFINE(model_prisk::text::TextField)
