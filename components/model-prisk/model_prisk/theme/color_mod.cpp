/*
 * Resolves element names through the JSON names of ColorModKind, so changing a JSON name also
 * changes which elements are recognized.
 */
#include "model_prisk/theme/color_mod.hpp"

namespace model_prisk::theme {

std::optional<ColorMod> ColorMod::from_ooxml(std::string_view name, std::int32_t value) {
  auto kind = json::from_name<ColorModKind>(name);
  if (!kind) return std::nullopt;
  return ColorMod{*kind, value};
}

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::ColorModKind)
JSON_CODEC_DEFINE(model_prisk::theme::ColorMod)
