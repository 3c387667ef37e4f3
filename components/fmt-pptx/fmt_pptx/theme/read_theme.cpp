/*
 * Reads a theme part into the theme model. read_theme parses the bytes, lets the shared OOXML
 * reader build the core theme, then adds the format scheme: lists of fills, lines, effects and
 * background fills. These all rest on color_child, which joins a base colour from base_of with the
 * modifiers from style_color. Once the XML has parsed, faults inside the format scheme are
 * absorbed by defaults or by skipping the item.
 */
#include "fmt_pptx/theme/read_theme.hpp"

#include <limits>

#include "base/try.hpp"
#include "core_model/theme_color_slot.hpp"
#include "fmt_ooxml/theme.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::theme {

namespace {

namespace mt = model_prisk::theme;
using xml::parse_i64;

// A missing attribute and one that does not parse both read as 0.
std::int64_t number(const El& el, std::string_view attr) {
  auto v = el.attr(attr);
  return v ? parse_i64(*v).value_or(0) : 0;
}

std::optional<mt::ColorBase> base_of(const El& c) {
  const std::string& n = c.name;
  if (n == "srgbClr" || n == "sysClr") {
    // A system colour is taken from lastClr, the RGB value stored beside its name, so no system
    // lookup is needed.
    auto v = c.attr(n == "srgbClr" ? "val" : "lastClr");
    if (!v) return std::nullopt;
    auto rgb = core_model::color::Rgb::from_hex(*v);
    if (!rgb) return std::nullopt;
    return mt::ColorBase{*rgb};
  }
  if (n == "prstClr") {
    auto v = c.val();
    if (!v) return std::nullopt;
    // An unknown preset name gives a default Rgb, unlike a malformed hex value, which gives no
    // colour.
    return mt::ColorBase{drawing::preset_color(*v).value_or(core_model::color::Rgb{})};
  }
  if (n == "schemeClr") {
    auto v = c.val();
    if (!v) return std::nullopt;
    // phClr is no slot of the theme but a placeholder for the colour of whatever uses the style,
    // so it is caught before the slot lookup.
    if (*v == "phClr") return mt::ColorBase{mt::PlaceholderColor{}};
    auto slot = core_model::color::theme_color_slot_from_ooxml_name(*v);
    if (!slot) return std::nullopt;
    return mt::ColorBase{*slot};
  }
  return std::nullopt;
}

mt::Gradient gradient(const El& grad) {
  mt::Gradient g;
  if (const El* list = grad.child("gsLst"))
    for (const El* gs : list->elements()) {
      if (gs->name != "gs") continue;
      auto color = color_child(*gs);
      if (!color) continue;
      // Positions are in thousandths of a percent, so 50000 becomes 0.5. A stop without a readable
      // colour has already been skipped.
      g.stops.push_back({static_cast<double>(number(*gs, "pos")) / 100000, std::move(*color)});
    }
  if (const El* lin = grad.child("lin")) {
    g.shape = mt::GradientShape::Linear;
    // Angles are in 60000ths of a degree, so 5400000 becomes 90.
    g.angle_deg = static_cast<double>(number(*lin, "ang")) / 60000;
  } else if (const El* path = grad.child("path")) {
    auto p = path->attr("path");
    g.shape = p == "circle" ? mt::GradientShape::Circle
              : p == "rect" ? mt::GradientShape::Rect
                            : mt::GradientShape::Shape;
    // The centre, which a gradient without focus is written with, reads as none.
    if (const El* rect = path->child("fillToRect")) {
      mt::GradientFocus focus{number(*rect, "l"), number(*rect, "t"), number(*rect, "r"), number(*rect, "b")};
      if (focus != mt::GradientFocus{50000, 50000, 50000, 50000}) g.focus = focus;
    }
  }
  g.rotate_with_shape = grad.attr("rotWithShape") == "1";
  return g;
}

std::vector<mt::StyleFill> fill_list(const El* list) {
  std::vector<mt::StyleFill> out;
  if (!list) return out;
  for (const El* el : list->elements())
    if (auto fill = style_fill(*el)) out.push_back(std::move(*fill));
  return out;
}

mt::StyleLine line_style(const El& ln) {
  mt::StyleLine line;
  line.width = number(ln, "w");
  // A line that names no fill has none; otherwise the first child that style_fill recognises
  // replaces this, and children such as prstDash are passed over.
  line.fill = mt::StyleFill{mt::NoStyleFill{}};
  for (const El* child : ln.elements())
    if (auto fill = style_fill(*child)) {
      line.fill = std::move(*fill);
      break;
    }
  if (const El* dash = ln.child("prstDash")) {
    auto v = dash->val();
    // The system and long variants fold into the two plain kinds. Other values, such as "dashDot",
    // leave the dash that StyleLine starts with.
    if (v == "dot" || v == "sysDot") line.dash = model_prisk::shape::LineDash::Dot;
    else if (v == "dash" || v == "lgDash" || v == "sysDash") line.dash = model_prisk::shape::LineDash::Dash;
  }
  return line;
}

mt::EffectStyle effect_style(const El& effect) {
  mt::EffectStyle style;
  // The shadow sits inside an effect list rather than directly under the style, hence find and not
  // child.
  const El* shadow = effect.find("outerShdw");
  if (!shadow) return style;
  auto color = color_child(*shadow);
  // Without a colour the shadow is dropped, but the style is still returned, so it keeps its place
  // in the list.
  if (!color) return style;
  style.shadow = mt::StyleShadow{number(*shadow, "blurRad"), number(*shadow, "dist"),
                                 static_cast<double>(number(*shadow, "dir")) / 60000, std::move(*color)};
  return style;
}

}  // namespace

std::vector<mt::ColorMod> style_color(const El& color_el) {
  std::vector<mt::ColorMod> mods;
  for (const El* child : color_el.elements()) {
    auto v = child->val();
    auto n = v ? parse_i64(*v) : std::nullopt;
    // The range check makes the cast to 32 bits lossless. Children without a usable number are
    // skipped, and the rest keep document order, which matters because colour modifiers apply in
    // sequence.
    if (!n || *n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max()) continue;
    if (auto mod = mt::ColorMod::from_ooxml(child->name, static_cast<std::int32_t>(*n))) mods.push_back(*mod);
  }
  return mods;
}

// The first child with a readable base colour wins; unknown or malformed ones before it are passed
// over.
std::optional<mt::StyleColor> color_child(const El& el) {
  for (const El* child : el.elements())
    if (auto base = base_of(*child)) return mt::StyleColor{std::move(*base), style_color(*child)};
  return std::nullopt;
}

std::optional<mt::StyleFill> style_fill(const El& el) {
  const std::string& n = el.name;
  if (n == "noFill") return mt::StyleFill{mt::NoStyleFill{}};
  if (n == "solidFill") return mt::StyleFill{color_child(el).value_or(mt::StyleColor::placeholder())};
  if (n == "gradFill") return mt::StyleFill{gradient(el)};
  // Fills with no counterpart here become a placeholder colour instead of nothing, because shapes
  // refer to theme fills by position. A list of solid, picture and gradient thus keeps three
  // entries, with the gradient still third.
  if (n == "pattFill" || n == "blipFill" || n == "grpFill") return mt::StyleFill{mt::StyleColor::placeholder()};
  return std::nullopt;
}

mt::FormatScheme read_format_scheme(const El& theme_root) {
  const El* elements = theme_root.child("themeElements");
  const El* fmt = elements ? elements->child("fmtScheme") : nullptr;
  // The Office scheme stands in when fmtScheme is absent altogether. One that is present but lacks
  // a list gets an empty list instead.
  if (!fmt) return mt::FormatScheme::office();
  mt::FormatScheme scheme{std::string(fmt->attr("name").value_or("")), {}, {}, {}, {}};
  scheme.fill_styles = fill_list(fmt->child("fillStyleLst"));
  if (const El* lines = fmt->child("lnStyleLst"))
    for (const El* ln : lines->elements())
      if (ln->name == "ln") scheme.line_styles.push_back(line_style(*ln));
  if (const El* effects = fmt->child("effectStyleLst"))
    for (const El* e : effects->elements())
      if (e->name == "effectStyle") scheme.effect_styles.push_back(effect_style(*e));
  scheme.bg_fill_styles = fill_list(fmt->child("bgFillStyleLst"));
  return scheme;
}

std::expected<model_prisk::theme::Theme, Error> read_theme(std::string_view bytes, std::string_view part) {
  // TRY returns the parse error to the caller, the one failure that this function reports itself.
  const El root = TRY(xml::parse(bytes, part));
  auto theme = mt::Theme::from_core(fmt_ooxml::theme::theme_of(root));
  theme.format = read_format_scheme(root);
  return theme;
}

}  // namespace fmt_pptx::theme
