#pragma once
// ColorMap: which theme colour slot plays each of a master's four logical colours (background 1,
// text 1, background 2, text 2). Any slot may play any role. A layout or slide may carry a map of
// its own in place of its master's (a layout's holds for the slides that follow it and have none).
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "core_model/run_properties.hpp"
#include "core_model/theme_color_slot.hpp"
#include "json/json.hpp"

namespace model_prisk::master {

struct ColorMap {
  using Slot = core_model::color::ThemeColorSlot;
  Slot bg1 = Slot::Light1;
  Slot tx1 = Slot::Dark1;
  Slot bg2 = Slot::Light2;
  Slot tx2 = Slot::Dark2;

  // Colours are held as the slots their part's map gave them. What a slot held under this map
  // shows as under `to`: the first of tx1, bg1, tx2, bg2 that this map gives the slot names it,
  // and `to` says which slot that name stands for there; a slot none of the four names keeps
  // itself. (A colour written through this map and read through `to` reads so.)
  Slot translate(Slot slot, const ColorMap& to) const;
  core_model::color::Color translate(const core_model::color::Color& color, const ColorMap& to) const;
  // Colour and highlight translated; the other properties as they are.
  core_model::run::RunProperties translate(core_model::run::RunProperties run, const ColorMap& to) const;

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
