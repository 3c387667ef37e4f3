#pragma once
// TextParagraphPatch: the paragraph properties an edit changes, laid over each addressed paragraph,
// master text-style level or placeholder level. Alignment, bullet and the three spacings can be
// removed by null (the inherited value applies again); the outline level has no unset state, so null
// leaves it as it is.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "prisk_core/command/tristate.hpp"

namespace prisk_core::command {

struct TextParagraphPatch {
  Tristate<model_prisk::text::Alignment> alignment;
  std::optional<std::uint8_t> level;
  Tristate<model_prisk::text::Bullet> bullet;
  Tristate<model_prisk::text::TextSpacing> spacing_before;
  Tristate<model_prisk::text::TextSpacing> spacing_after;
  Tristate<model_prisk::text::TextSpacing> line_spacing;

  // Sets what the patch gives, unsets what it gives as null; a level above 8, the last outline
  // level, becomes 8. Runs and every other property stay.
  void apply_to(model_prisk::text::TextParagraphProps& props) const;

  bool operator==(const TextParagraphPatch&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::TextParagraphPatch> {
  using T = prisk_core::command::TextParagraphPatch;
  static constexpr std::string_view name = "TextParagraphPatch";
  static constexpr auto members = json::Members{json::defaulted("alignment", &T::alignment),
                                                json::optional("level", &T::level),
                                                json::defaulted("bullet", &T::bullet),
                                                json::defaulted("spacingBefore", &T::spacing_before),
                                                json::defaulted("spacingAfter", &T::spacing_after),
                                                json::defaulted("lineSpacing", &T::line_spacing)};
};
JSON_READ_CODEC(prisk_core::command::TextParagraphPatch);
