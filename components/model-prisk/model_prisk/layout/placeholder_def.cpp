#include "model_prisk/layout/placeholder_def.hpp"

#include "model_prisk/shape/shape.hpp"

namespace model_prisk::layout {

master::LevelStyle* PlaceholderDef::level_override_mut(std::uint8_t level) {
  if (level == 0 || level > max_override_levels) return nullptr;
  if (levels.size() < level) levels.resize(level);
  return &levels[level - 1];
}

void PlaceholderDef::trim_levels() {
  while (!levels.empty() && levels.back().is_empty()) levels.pop_back();
}

shape::Shape PlaceholderDef::empty_shape() const {
  shape::Shape s;
  s.transform = transform;
  s.kind = shape::AutoShape{.geometry = core_model::geometry::NamedPreset::Rect,
                            .adjust = {},
                            .text = text::TextBody{.props = body_defaults, .paragraphs = {text::TextParagraph{}}}};
  // Fill and outline stay those of every new shape: no fill, the default unpainted outline.
  s.placeholder = kind;
  if (idx != 0) s.placeholder_idx = idx;
  return s;
}

}  // namespace model_prisk::layout

JSON_CODEC_DEFINE(model_prisk::layout::PlaceholderDef)
