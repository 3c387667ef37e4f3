#pragma once
// PlaceholderDef: one placeholder of a master or a layout: its kind, the index that ties slide
// shapes to it, its frame and the formatting its text starts with. Level 0 is styled by the run
// and paragraph defaults; levels 1 to 8 by `levels`, entry i styling level i + 1. Nothing is
// validated: any index, frame and number of level overrides is kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/run_properties.hpp"
#include "json/json.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/master/level_style.hpp"
#include "model_prisk/shape/transform.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/paragraph_props.hpp"

namespace model_prisk::shape {
struct Shape;  // shape.hpp, which callers of empty_shape include
}

namespace model_prisk::layout {

struct PlaceholderDef {
  // Overrides reach down to level 8, so the list grows to at most this many entries by
  // level_override_mut (one read from JSON may hold more).
  static constexpr std::size_t max_override_levels = 8;

  PlaceholderKind kind = PlaceholderKind::Title;
  std::uint32_t idx = 0;  // 0: no index
  shape::Transform transform;
  text::BodyProps body_defaults;
  core_model::run::RunProperties run_defaults;
  text::TextParagraphProps paragraph_defaults;
  bool text_only = false;             // a Body placeholder for text only rather than any content
  bool vertical = false;              // its text runs vertically
  std::optional<std::string> prompt;  // shown while the placeholder is empty
  std::vector<master::LevelStyle> levels;

  // The override of a zero-based level from 1 to 8, for changing in place; the list is padded with
  // empty overrides up to it. Null, with nothing changed, for level 0 (styled by the run and
  // paragraph defaults) and for levels past 8.
  master::LevelStyle* level_override_mut(std::uint8_t level);
  // Drops the empty overrides at the end, so an override that was changed back to nothing goes.
  void trim_levels();

  // The empty shape a slide gets for this placeholder: a text rectangle in this frame with these
  // body properties, one empty paragraph, no fill, the default outline, and this kind and index
  // (no index for 0). Id 0 and no name: the caller numbers and names it. The text defaults, level
  // overrides, flags and prompt stay here; the shape reaches them through its kind and index.
  shape::Shape empty_shape() const;

  bool operator==(const PlaceholderDef&) const = default;
};

}  // namespace model_prisk::layout

template <>
struct json::Record<model_prisk::layout::PlaceholderDef> {
  using T = model_prisk::layout::PlaceholderDef;
  static constexpr std::string_view name = "PlaceholderDef";
  static constexpr auto members = json::Members{json::required("kind", &T::kind),
                                                json::defaulted("idx", &T::idx, json::omit_if_zero),
                                                json::required("transform", &T::transform),
                                                json::defaulted("bodyDefaults", &T::body_defaults),
                                                json::defaulted("runDefaults", &T::run_defaults),
                                                json::defaulted("paragraphDefaults", &T::paragraph_defaults),
                                                json::defaulted("textOnly", &T::text_only, json::omit_if_false),
                                                json::defaulted("vertical", &T::vertical, json::omit_if_false),
                                                json::optional("prompt", &T::prompt),
                                                json::defaulted("levels", &T::levels, json::omit_if_empty)};
};
JSON_CODEC(model_prisk::layout::PlaceholderDef);
