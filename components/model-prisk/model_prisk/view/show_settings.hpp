#pragma once
// ShowSettings: how the presentation's slide show runs. Reading does not validate (any pen colour
// text and any pair of range numbers are kept); the editing command holds new settings to the
// rules of validate() before it stores them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/refusal.hpp"
#include "model_prisk/view/show_type.hpp"
#include "model_prisk/view/slide_range.hpp"

namespace model_prisk::view {

struct ShowSettings {
  bool loop = false;
  bool without_narration = false;
  bool without_animation = false;
  std::optional<SlideRange> range;  // none shows every slide
  bool use_timings = true;
  ShowType show_type = ShowType::Speaker;
  bool show_scrollbar = true;
  std::optional<std::uint32_t> custom_show;  // id of the custom show to present
  std::optional<std::string> pen_color;      // "RRGGBB"
  bool show_media_controls = true;

  // The first broken rule as its message, or none when the settings are sound. Whether
  // custom_show names an existing custom show is the document's test, not this one.
  Refusal validate() const;

  bool operator==(const ShowSettings&) const = default;
};

}  // namespace model_prisk::view

template <>
struct json::Record<model_prisk::view::ShowSettings> {
  using T = model_prisk::view::ShowSettings;
  static constexpr std::string_view name = "ShowSettings";
  static constexpr auto members = json::Members{json::defaulted("loop", &T::loop),
                                                json::defaulted("withoutNarration", &T::without_narration),
                                                json::defaulted("withoutAnimation", &T::without_animation),
                                                json::optional("range", &T::range),
                                                json::defaulted("useTimings", &T::use_timings),
                                                json::defaulted("showType", &T::show_type, json::omit_if_default),
                                                json::defaulted("showScrollbar", &T::show_scrollbar),
                                                json::optional("customShow", &T::custom_show),
                                                json::optional("penColor", &T::pen_color),
                                                json::defaulted("showMediaControls", &T::show_media_controls)};
};
JSON_CODEC(model_prisk::view::ShowSettings);
