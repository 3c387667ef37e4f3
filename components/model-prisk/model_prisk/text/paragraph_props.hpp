#pragma once
// TextParagraphProps: paragraph formatting that layers. An absent field leaves the decision to the
// level below; a present one decides, whatever its value (a present None bullet switches a
// bullet off). The outline level belongs to the set itself and never passes between sets.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "json/json.hpp"
#include "model_prisk/text/bullet.hpp"
#include "model_prisk/text/text_spacing.hpp"

namespace model_prisk::text {

enum class Alignment : std::uint8_t { Left, Center, Right, Justify };

struct TextParagraphProps {
  std::optional<Alignment> alignment;
  std::uint8_t level = 0;  // 0 is the first outline level; any value is kept
  std::optional<Bullet> bullet;
  std::optional<TextSpacing> spacing_before;
  std::optional<TextSpacing> spacing_after;
  std::optional<TextSpacing> line_spacing;

  // This set as the base, overlaid by `over`: over's fields where it has them; the level is ours.
  TextParagraphProps merged_with(const TextParagraphProps& over) const;
  // What this set changes relative to `base`: the fields that differ from base's, level 0.
  TextParagraphProps diff_from(const TextParagraphProps& base) const;
  // True when the set decides nothing and its level is 0.
  bool is_empty() const;

  bool operator==(const TextParagraphProps&) const = default;
};

}  // namespace model_prisk::text

template <>
struct json::Enum<model_prisk::text::Alignment> {
  using E = model_prisk::text::Alignment;
  static constexpr std::string_view name = "Alignment";
  static constexpr std::array<std::pair<E, std::string_view>, 4> names{
      {{E::Left, "left"}, {E::Center, "center"}, {E::Right, "right"}, {E::Justify, "justify"}}};
};
JSON_CODEC(model_prisk::text::Alignment);

template <>
struct json::Record<model_prisk::text::TextParagraphProps> {
  using T = model_prisk::text::TextParagraphProps;
  static constexpr std::string_view name = "TextParagraphProps";
  static constexpr auto members = json::Members{json::optional("alignment", &T::alignment),
                                                json::defaulted("level", &T::level, json::omit_if_zero),
                                                json::optional("bullet", &T::bullet),
                                                json::optional("spacingBefore", &T::spacing_before),
                                                json::optional("spacingAfter", &T::spacing_after),
                                                json::optional("lineSpacing", &T::line_spacing)};
};
JSON_CODEC(model_prisk::text::TextParagraphProps);
