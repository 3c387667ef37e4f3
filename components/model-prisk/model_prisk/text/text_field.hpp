#pragma once
// TextField: a run whose text the consumer fills in: the slide number, a date and time in one of
// the numbered formats (0 is the plain one), or any other OOXML field type, kept as read.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"

namespace model_prisk::text {

struct SlideNumberField {
  bool operator==(const SlideNumberField&) const = default;
};
struct DateTimeField {
  std::uint8_t format = 0;
  bool operator==(const DateTimeField&) const = default;
};
struct OtherField {
  std::string type;
  bool operator==(const OtherField&) const = default;
};

struct TextField : std::variant<SlideNumberField, DateTimeField, OtherField> {
  using variant::variant;
  BASE_CHOICE(TextField);
  using SlideNumber = SlideNumberField;
  using DateTime = DateTimeField;
  using Other = OtherField;

  // The field for an OOXML field type name: "slidenum", "datetime" and "datetime1" to
  // "datetime13" (the number may have a "+" and leading zeros); every other name is kept whole.
  static TextField from_ooxml(std::string_view type);
  // The OOXML field type name, numbers in their shortest form.
  std::string ooxml_type() const;
};

}  // namespace model_prisk::text

template <>
struct json::Record<model_prisk::text::DateTimeField> {
  using T = model_prisk::text::DateTimeField;
  static constexpr std::string_view name = "variant TextField::DateTime";
  static constexpr auto members = json::Members{json::required("format", &T::format)};
};
JSON_CODEC(model_prisk::text::DateTimeField);
template <>
struct json::Record<model_prisk::text::OtherField> {
  using T = model_prisk::text::OtherField;
  static constexpr std::string_view name = "variant TextField::Other";
  static constexpr auto members = json::Members{json::required("type", &T::type)};
};
JSON_CODEC(model_prisk::text::OtherField);

template <>
struct json::Choice<model_prisk::text::TextField> {
  static constexpr std::string_view name = "TextField";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"slideNumber", "dateTime", "other"};
};
JSON_CODEC(model_prisk::text::TextField);
