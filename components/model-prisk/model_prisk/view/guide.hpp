#pragma once
// Guide: one drawing guide of the slide view, the notes page view, a master or a layout. Guides
// have no identity; a list of them keeps its order. The colour is kept exactly as given, so
// "ff0000" and "FF0000" are different guides; whether it is a colour at all is for
// ViewProps::validate to say, not for the reader.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/view/guide_orient.hpp"

namespace model_prisk::view {

struct Guide {
  GuideOrient orient = GuideOrient::Vertical;
  // The x of a vertical guide, the y of a horizontal one, in EMU.
  std::int64_t pos = 0;
  // "RRGGBB"; none when the guide has no colour of its own.
  std::optional<std::string> color;

  bool operator==(const Guide&) const = default;
};

}  // namespace model_prisk::view

template <>
struct json::Record<model_prisk::view::Guide> {
  using T = model_prisk::view::Guide;
  static constexpr std::string_view name = "Guide";
  static constexpr auto members = json::Members{json::required("orient", &T::orient), json::required("pos", &T::pos),
                                                json::optional("color", &T::color)};
};
JSON_CODEC(model_prisk::view::Guide);
