/*
 * Turns a theme model into XML text by walking it once from top to bottom and pushing elements
 * into one XmlOut. The colour scheme and fonts come first, then the four style lists, where fills,
 * lines and shadows share the same fill and colour writers. Those writers append at the current
 * position of the output, so each start needs its matching end before the next sibling begins.
 * Numbers are scaled and clamped on the way out, while the model itself stays untouched.
 */
#include "fmt_pptx/theme/theme_xml.hpp"

#include <algorithm>
#include <array>
#include <variant>

#include "base/exact.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/props/namespaces.hpp"

namespace fmt_pptx::theme {

namespace {

namespace mt = model_prisk::theme;
using xml::XmlOut;

// Indexed by the numeric value of a modifier's kind, so the order here must match the order of
// that enum. A new kind needs its name added at the same position, otherwise the lookup reads a
// wrong name or runs past the end.
constexpr std::array<std::string_view, 8> kModNames{"a:tint",   "a:shade",  "a:satMod", "a:satOff",
                                                    "a:lumMod", "a:lumOff", "a:hueMod", "a:alpha"};

std::string rounded(double v) { return std::to_string(base::round_half_away(v)); }
// A negative length becomes 0, so a width of -5 is written as "0".
std::string non_negative(std::int64_t v) { return std::to_string(std::max<std::int64_t>(v, 0)); }

// All three typefaces are written even when a name is empty, in the fixed order latin, ea, cs.
void write_faces(XmlOut& out, std::string_view name, const std::string& latin, const std::string& east_asian,
                 const std::string& complex_script) {
  out.start(name);
  out.empty("a:latin", {{"typeface", latin}});
  out.empty("a:ea", {{"typeface", east_asian}});
  out.empty("a:cs", {{"typeface", complex_script}});
  out.end(name);
}

// Any dash other than Solid and Dash ends up as "sysDot", including one added to the enum later.
std::string_view dash_name(model_prisk::shape::LineDash dash) {
  using model_prisk::shape::LineDash;
  return dash == LineDash::Solid ? "solid" : dash == LineDash::Dash ? "dash" : "sysDot";
}

void write_gradient(XmlOut& out, const mt::Gradient& g) {
  out.start("a:gradFill", {{"rotWithShape", g.rotate_with_shape ? "1" : "0"}});
  out.start("a:gsLst");
  for (const auto& stop : g.stops) {
    // Stop positions are fractions in the model and thousandths of a percent in the file: 0.35
    // becomes 35000.
    std::string pos = rounded(stop.pos * 100000);
    out.start("a:gs", {{"pos", pos}});
    write_style_color(out, stop.color);
    out.end("a:gs");
  }
  out.end("a:gsLst");
  if (g.shape == mt::GradientShape::Linear) {
    // Angles are stored in 60000ths of a degree, so 90 degrees becomes 5400000.
    std::string ang = rounded(g.angle_deg * 60000);
    out.empty("a:lin", {{"ang", ang}, {"scaled", "0"}});
  } else {
    // Every shape that is not Linear, Circle or Rect is written as "shape".
    std::string_view path = g.shape == mt::GradientShape::Circle ? "circle"
                            : g.shape == mt::GradientShape::Rect ? "rect"
                                                                 : "shape";
    out.start("a:path", {{"path", path}});
    // Without a focus, each edge is inset by 50000, half of the size, which shrinks the rectangle
    // to the centre point.
    const mt::GradientFocus focus = g.focus.value_or(mt::GradientFocus{50000, 50000, 50000, 50000});
    out.empty("a:fillToRect", {{"l", std::to_string(focus.left)},
                               {"t", std::to_string(focus.top)},
                               {"r", std::to_string(focus.right)},
                               {"b", std::to_string(focus.bottom)}});
    out.end("a:path");
  }
  out.end("a:gradFill");
}

}  // namespace

// Picks the element and its value from the kind of base colour, then nests the modifiers inside
// it. A colour without modifiers becomes a single empty element.
void write_style_color(XmlOut& out, const mt::StyleColor& color) {
  std::string_view name = "a:schemeClr";
  std::string val;
  if (std::holds_alternative<mt::PlaceholderColor>(color.base)) {
    // "phClr" stands for the colour supplied by whatever refers to the style, so it has to stay
    // symbolic here.
    val = "phClr";
  } else if (const auto* slot = std::get_if<core_model::color::ThemeColorSlot>(&color.base)) {
    val = drawing::slot_name(*slot);
  } else {
    name = "a:srgbClr";
    val = std::get<core_model::color::Rgb>(color.base).to_hex();
  }
  if (color.mods.empty()) {
    out.empty(name, {{"val", val}});
    return;
  }
  out.start(name, {{"val", val}});
  // Modifiers keep their stored order, because applying the same ones in another order can give a
  // different colour.
  for (const auto& mod : color.mods) {
    std::string v = std::to_string(mod.value);
    out.empty(kModNames[static_cast<std::size_t>(mod.kind)], {{"val", v}});
  }
  out.end(name);
}

// Writes exactly one element per fill, also for no fill, so that later entries of a style list
// keep their positions.
void write_style_fill(XmlOut& out, const mt::StyleFill& fill) {
  if (std::holds_alternative<mt::NoStyleFill>(fill)) {
    out.empty("a:noFill");
  } else if (const auto* solid = std::get_if<mt::StyleColor>(&fill)) {
    out.start("a:solidFill");
    write_style_color(out, *solid);
    out.end("a:solidFill");
  } else {
    write_gradient(out, std::get<mt::Gradient>(fill));
  }
}

std::string theme_xml(const mt::Theme& theme) {
  auto out = XmlOut::create();
  out.start("a:theme", {{"xmlns:a", props::kDrawingNs}, {"name", theme.name}});
  out.start("a:themeElements");

  out.start("a:clrScheme", {{"name", theme.colors.name}});
  // The slot number is both the index into the colours and the order of the elements, so the order
  // of the slot enum decides the order in the file.
  for (std::size_t i = 0; i < core_model::color::theme_color_slot_count; ++i) {
    std::string el = "a:" + std::string(drawing::slot_name(static_cast<core_model::color::ThemeColorSlot>(i)));
    std::string hex = theme.colors.colors[i].to_hex();
    out.start(el);
    out.empty("a:srgbClr", {{"val", hex}});
    out.end(el);
  }
  out.end("a:clrScheme");

  const auto& f = theme.fonts;
  out.start("a:fontScheme", {{"name", f.name}});
  write_faces(out, "a:majorFont", f.major_latin, f.major_east_asian, f.major_complex_script);
  write_faces(out, "a:minorFont", f.minor_latin, f.minor_east_asian, f.minor_complex_script);
  out.end("a:fontScheme");

  const auto& fmt = theme.format;
  out.start("a:fmtScheme", {{"name", fmt.name}});
  out.start("a:fillStyleLst");
  for (const auto& fill : fmt.fill_styles) write_style_fill(out, fill);
  out.end("a:fillStyleLst");
  out.start("a:lnStyleLst");
  for (const auto& line : fmt.line_styles) {
    std::string w = non_negative(line.width);
    out.start("a:ln", {{"w", w}, {"cap", "flat"}, {"cmpd", "sng"}, {"algn", "ctr"}});
    // The fill comes before the dash and the dash before the join, as the schema's sequence for a
    // line demands.
    write_style_fill(out, line.fill);
    out.empty("a:prstDash", {{"val", dash_name(line.dash)}});
    out.empty("a:miter", {{"lim", "800000"}});
    out.end("a:ln");
  }
  out.end("a:lnStyleLst");
  out.start("a:effectStyleLst");
  for (const auto& effect : fmt.effect_styles) {
    out.start("a:effectStyle");
    // An entry without a shadow still gets its effectStyle with an empty list; leaving it out
    // would shift the entries after it.
    if (!effect.shadow) {
      out.empty("a:effectLst");
    } else {
      const auto& s = *effect.shadow;
      // The direction uses the same scale as gradient angles: 45 degrees becomes 2700000.
      std::string blur = non_negative(s.blur), dist = non_negative(s.distance), dir = rounded(s.direction_deg * 60000);
      out.start("a:effectLst");
      out.start("a:outerShdw",
                {{"blurRad", blur}, {"dist", dist}, {"dir", dir}, {"algn", "ctr"}, {"rotWithShape", "0"}});
      write_style_color(out, s.color);
      out.end("a:outerShdw");
      out.end("a:effectLst");
    }
    out.end("a:effectStyle");
  }
  out.end("a:effectStyleLst");
  out.start("a:bgFillStyleLst");
  for (const auto& fill : fmt.bg_fill_styles) write_style_fill(out, fill);
  out.end("a:bgFillStyleLst");
  out.end("a:fmtScheme");

  out.end("a:themeElements");
  out.empty("a:objectDefaults");
  out.empty("a:extraClrSchemeLst");
  out.end("a:theme");
  // Finishing consumes the writer, so nothing can be added to it afterwards.
  return std::move(out).finish();
}

}  // namespace fmt_pptx::theme
