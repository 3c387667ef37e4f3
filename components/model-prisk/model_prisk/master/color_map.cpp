// ColorMap: the translation of a colour between two maps and the JSON reader and writer, compiled
// once here.
#include "model_prisk/master/color_map.hpp"

#include <array>
#include <utility>
#include <variant>

namespace model_prisk::master {

ColorMap::Slot ColorMap::translate(Slot slot, const ColorMap& to) const {
  const std::array<std::pair<Slot, Slot>, 4> names{{{tx1, to.tx1}, {bg1, to.bg1}, {tx2, to.tx2}, {bg2, to.bg2}}};
  for (const auto& [here, there] : names)
    if (here == slot) return there;
  return slot;
}

core_model::color::Color ColorMap::translate(const core_model::color::Color& color, const ColorMap& to) const {
  const auto* theme = std::get_if<core_model::color::ThemeColor>(&color);
  if (!theme) return color;
  return core_model::color::ThemeColor{translate(theme->slot, to), theme->tint};
}

core_model::run::RunProperties ColorMap::translate(core_model::run::RunProperties run, const ColorMap& to) const {
  if (run.color) run.color = translate(*run.color, to);
  if (run.highlight) run.highlight = translate(*run.highlight, to);
  return run;
}

}  // namespace model_prisk::master

JSON_CODEC_DEFINE(model_prisk::master::ColorMap)
