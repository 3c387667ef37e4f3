#pragma once
// Colours of chart parts. A scheme colour keeps its slot and the tint its modifiers amount to; a
// fixed colour (sRGB, system, preset) is stored with its modifiers already applied. Other modifiers
// (alpha, saturation, hue) are not kept.
#include <optional>

#include "core_model/color.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// The colour of a fill element ("a:solidFill", "a:fgClr", "a:gs"): its first child that yields
// one; a placeholder scheme colour or a bad hex value gives way to the next child.
std::optional<core_model::color::Color> read_color(const xml::El& fill);

// The tint that the modifiers of a colour element amount to: a positive "lumOff", else a
// "lumMod" below 1 as a darkening, else the last "tint" or "shade"; clamped to -1..1 and rounded
// to five decimals. With it whether it is an "a:tint" lightening, a mix with white in linear
// light rather than a raised lightness (the Color's white_mix).
struct Tint {
  double tint = 0;
  bool white_mix = false;
};
Tint tint_of(const xml::El& color);
double color_of(const xml::El& color);

// One colour element; a tint as "a:lumMod" (and "a:lumOff" to lighten), a white mix as "a:tint",
// each of which reads back equal.
void write_color(xml::XmlOut& out, const core_model::color::Color& color);

}  // namespace fmt_ooxml::chart
