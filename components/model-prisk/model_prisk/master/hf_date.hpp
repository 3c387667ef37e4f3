#pragma once
// HfDate: what the date placeholder of new slides holds: nothing, a date-time field in one of the
// numbered formats (the text field's numbering, 0 the plain one, any number kept), or fixed text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"

namespace model_prisk::master {

struct HfDateOff {
  bool operator==(const HfDateOff&) const = default;
};
struct HfDateAuto {
  std::uint8_t format = 0;
  bool operator==(const HfDateAuto&) const = default;
};
struct HfDateFixed {
  std::string text;
  bool operator==(const HfDateFixed&) const = default;
};

struct HfDate : std::variant<HfDateOff, HfDateAuto, HfDateFixed> {
  using variant::variant;
  BASE_CHOICE(HfDate);
  using Off = HfDateOff;
  using Auto = HfDateAuto;
  using Fixed = HfDateFixed;
};

}  // namespace model_prisk::master

template <>
struct json::Record<model_prisk::master::HfDateAuto> {
  using T = model_prisk::master::HfDateAuto;
  static constexpr std::string_view name = "variant HfDate::Auto";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("format", &T::format)};
};
JSON_CODEC(model_prisk::master::HfDateAuto);
template <>
struct json::Record<model_prisk::master::HfDateFixed> {
  using T = model_prisk::master::HfDateFixed;
  static constexpr std::string_view name = "variant HfDate::Fixed";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("text", &T::text)};
};
JSON_CODEC(model_prisk::master::HfDateFixed);

template <>
struct json::Choice<model_prisk::master::HfDate> {
  static constexpr std::string_view name = "HfDate";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"off", "auto", "fixed"};
};
JSON_CODEC(model_prisk::master::HfDate);
