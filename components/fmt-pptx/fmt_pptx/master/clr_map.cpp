#include "fmt_pptx/master/clr_map.hpp"

#include "core_model/theme_color_slot.hpp"

namespace fmt_pptx::master {

model_prisk::master::ColorMap read_clr_map(const xml::El* clr_map) {
  model_prisk::master::ColorMap map;
  if (!clr_map) return map;
  auto slot = [&](std::string_view name, core_model::color::ThemeColorSlot& entry) {
    auto value = clr_map->attr(name);
    if (auto found = value ? core_model::color::theme_color_slot_from_ooxml_name(*value) : std::nullopt) entry = *found;
  };
  slot("bg1", map.bg1);
  slot("tx1", map.tx1);
  slot("bg2", map.bg2);
  slot("tx2", map.tx2);
  return map;
}

}  // namespace fmt_pptx::master
