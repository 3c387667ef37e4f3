#pragma once
// DrawingML colours: one colour element (srgbClr, schemeClr, prstClr, sysClr, scrgbClr, hslClr)
// with its modifier children, read into the model's Color and written back. The model keeps one
// lightness tint, so lumMod, lumOff, tint and shade are folded into it; other modifiers are dropped
// with a warning. The scheme names bg1, tx1, bg2 and tx2 go through the thread's colour map.
#include <optional>
#include <string_view>

#include "core_model/color.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

using core_model::color::Color;
using core_model::color::Rgb;
using xml::El;

// One colour element; none for an element of another name or one that cannot be read.
std::optional<Color> color_of(const El& el, warn::Warnings& warnings);

// The first child of `parent` that is a colour element, read by color_of; none without one.
std::optional<Color> read_color(const El& parent, warn::Warnings& warnings);

struct ColorAlpha {
  Color color;
  double alpha = 1;  // 0..1
  bool operator==(const ColorAlpha&) const = default;
};

// Like read_color, but the colour's alpha children give an opacity instead of a warning.
std::optional<ColorAlpha> color_and_alpha(const El& parent, warn::Warnings& warnings);

// The slot's own package name: "dk1", "lt1", "dk2", "lt2", "accent1" … "accent6", "hlink", "folHlink".
std::string_view slot_name(core_model::color::ThemeColorSlot slot);

// A preset colour name (case-sensitive); none for a name outside the table.
std::optional<Rgb> preset_color(std::string_view name);

// The modifier children of a colour element folded into one tint in -1..1, rounded to 5 decimals,
// and whether it is an a:tint's (a mix with white, not a raised lightness).
struct Tint {
  double tint = 0;
  bool white_mix = false;
};
Tint color_tint(const El& color_el, warn::Warnings& warnings);

// Writes one colour element with its modifiers (the caller writes the enclosing element). Callers
// without a transparency pass alpha 1.
void write_color_with_alpha(xml::XmlOut& out, const Color& color, double alpha);

}  // namespace fmt_pptx::drawing
