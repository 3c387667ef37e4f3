#pragma once
// The two elements of a slide master that only the master writer writes: its colour map (p:clrMap,
// and the override a layout or slide may carry in its place) and its text styles (p:txStyles, every level of the title,
// body and other lists); and the level lists they are made of, which the presentation's default text style shares.
#include <optional>
#include <string_view>
#include <vector>

#include "model_prisk/master/color_map.hpp"
#include "model_prisk/master/text_styles.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::master {

void write_clr_map(xml::XmlOut& out, const model_prisk::master::ColorMap& map);
// p:clrMapOvr of a layout or slide: its own map as a:overrideClrMapping, else a:masterClrMapping.
void write_clr_map_ovr(xml::XmlOut& out, const std::optional<model_prisk::master::ColorMap>& map);
void write_text_styles(xml::XmlOut& out, const model_prisk::master::TextStyles& styles);
// a:lvl1pPr to a:lvl9pPr, at most nine.
void write_levels(xml::XmlOut& out, const std::vector<model_prisk::master::LevelStyle>& levels);

}  // namespace fmt_pptx::master
