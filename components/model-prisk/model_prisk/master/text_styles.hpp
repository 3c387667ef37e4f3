#pragma once
// TextStyles: a master's base text formatting, one list of level styles per text class, level 1
// first. Lists may have any length, empty included; a level past the end of a list takes the
// list's last style. The default value is the Office styles.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/master/level_style.hpp"
#include "model_prisk/master/text_class.hpp"

namespace model_prisk::master {

// The nine Office levels of one class, built anew on every call.
std::vector<LevelStyle> office_levels(TextClass text_class);

struct TextStyles {
  std::vector<LevelStyle> title = office_levels(TextClass::Title);
  std::vector<LevelStyle> body = office_levels(TextClass::Body);
  std::vector<LevelStyle> other = office_levels(TextClass::Other);

  // The built-in styles: nine levels in each list. Equal to TextStyles{}.
  static TextStyles office();

  const std::vector<LevelStyle>& levels(TextClass text_class) const;
  std::vector<LevelStyle>& levels(TextClass text_class);

  // The style of a class at a zero-based level (0 is level 1): the deepest defined level for an
  // index past the end of the list, the empty style for an empty list.
  LevelStyle level(TextClass text_class, std::uint8_t level) const;

  bool operator==(const TextStyles&) const = default;
};

}  // namespace model_prisk::master

template <>
struct json::Record<model_prisk::master::TextStyles> {
  using T = model_prisk::master::TextStyles;
  static constexpr std::string_view name = "TextStyles";
  static constexpr auto members = json::Members{json::required("title", &T::title), json::required("body", &T::body),
                                                json::required("other", &T::other)};
};
JSON_CODEC(model_prisk::master::TextStyles);
