/*
 * Builds placeholder colours that own their modifiers, so the span passed in need not outlive the
 * call.
 */
#include "model_prisk/theme/style_color.hpp"

namespace model_prisk::theme {

StyleColor StyleColor::placeholder(std::span<const ColorMod> mods) {
  return StyleColor{PlaceholderColor{}, std::vector<ColorMod>(mods.begin(), mods.end())};
}

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::StyleColor)
