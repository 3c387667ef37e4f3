/*
 * Extends a core theme with the default format scheme and resolves colours against the theme's own
 * colour scheme.
 */
#include "model_prisk/theme/theme.hpp"

#include <utility>

namespace model_prisk::theme {

// Taken by value so that its parts can be moved out.
Theme Theme::from_core(core_model::theme::Theme core) {
  return Theme{std::move(core.name), std::move(core.colors), std::move(core.fonts), FormatScheme::office()};
}

core_model::color::Rgb Theme::resolve(const core_model::color::Color& color) const {
  return color.resolve(colors, colors.at(core_model::color::ThemeColorSlot::Dark1));
}

bool Theme::operator==(const Theme&) const = default;

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::Theme)
