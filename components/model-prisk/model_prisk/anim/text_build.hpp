#pragma once
// TextBuild: how the text of an animated shape is built up. Level 0 builds it as one object, 1 to 5
// paragraph by paragraph down to that level; a higher level reads but is refused by animation
// validation.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace model_prisk::anim {

struct TextBuild {
  std::uint8_t level = 0;
  bool reverse = false;             // paragraphs in reverse order
  bool animate_background = false;  // the shape's background is animated too
  bool operator==(const TextBuild&) const = default;
};

}  // namespace model_prisk::anim

template <>
struct json::Record<model_prisk::anim::TextBuild> {
  using T = model_prisk::anim::TextBuild;
  static constexpr std::string_view name = "TextBuild";
  static constexpr auto members =
      json::Members{json::required("level", &T::level), json::defaulted("reverse", &T::reverse, json::omit_if_false),
                    json::defaulted("animateBackground", &T::animate_background, json::omit_if_false)};
};
JSON_CODEC(model_prisk::anim::TextBuild);
