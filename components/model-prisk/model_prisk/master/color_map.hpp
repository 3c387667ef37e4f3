#pragma once
// ColorMap: which theme colour slot plays each of a master's four logical colours (background 1,
// text 1, background 2, text 2). Any slot may play any role.
#include <string_view>
#include <tuple>

#include "core_model/theme_color_slot.hpp"
#include "json/json.hpp"

namespace model_prisk::master {

struct ColorMap {
  using Slot = core_model::color::ThemeColorSlot;
  Slot bg1 = Slot::Light1;
  Slot tx1 = Slot::Dark1;
  Slot bg2 = Slot::Light2;
  Slot tx2 = Slot::Dark2;

  bool operator==(const ColorMap&) const = default;
};

}  // namespace model_prisk::master

template <>
struct json::Record<model_prisk::master::ColorMap> {
  using T = model_prisk::master::ColorMap;
  static constexpr std::string_view name = "ColorMap";
  static constexpr auto members = json::Members{json::required("bg1", &T::bg1), json::required("tx1", &T::tx1),
                                                json::required("bg2", &T::bg2), json::required("tx2", &T::tx2)};
};
JSON_CODEC(model_prisk::master::ColorMap);
