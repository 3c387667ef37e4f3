#pragma once
// p:clrMap (and a slide's a:overrideClrMapping): which theme slots the scheme names bg1, tx1, bg2
// and tx2 stand for.
#include "model_prisk/master/color_map.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::master {

// The default map without the element; an absent or unknown slot name keeps that entry's default.
model_prisk::master::ColorMap read_clr_map(const xml::El* clr_map);

}  // namespace fmt_pptx::master
