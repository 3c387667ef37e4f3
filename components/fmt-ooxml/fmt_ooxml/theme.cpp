#include "fmt_ooxml/theme.hpp"

#include <string>

#include "base/try.hpp"
#include "core_model/theme_color_slot.hpp"

namespace fmt_ooxml::theme {

namespace {

void set_if_present(std::string& field, const xml::El* el, std::string_view attr) {
  if (!el) return;
  if (auto v = el->attr(attr)) field = std::string(*v);
}

void read_faces(const xml::El* font, std::string& latin, std::string& east_asian, std::string& complex_script) {
  if (!font) return;
  set_if_present(latin, font->child("latin"), "typeface");
  set_if_present(east_asian, font->child("ea"), "typeface");
  set_if_present(complex_script, font->child("cs"), "typeface");
}

}  // namespace

core_model::color::ColorScheme color_scheme_of(const xml::El& clr_scheme) {
  core_model::color::ColorScheme scheme;
  set_if_present(scheme.name, &clr_scheme, "name");
  for (const xml::El* slot_el : clr_scheme.elements()) {
    auto slot = core_model::color::theme_color_slot_from_ooxml_name(slot_el->name);
    if (!slot) continue;
    for (const xml::El* c : slot_el->elements()) {
      std::optional<std::string_view> hex;
      if (c->name == "sysClr") hex = c->attr("lastClr");
      else if (c->name == "srgbClr") hex = c->attr("val");
      if (!hex) continue;
      if (auto rgb = core_model::color::Rgb::from_hex(*hex)) scheme.colors[core_model::color::slot_index(*slot)] = *rgb;
      break;
    }
  }
  return scheme;
}

std::expected<core_model::theme::Theme, error::Error> parse_theme(std::string_view bytes, std::string_view part) {
  return theme_of(TRY(xml::parse(bytes, part)));
}

core_model::theme::Theme theme_of(const xml::El& root) {
  core_model::theme::Theme theme;
  set_if_present(theme.name, &root, "name");
  const xml::El* elements = root.child("themeElements");
  if (!elements) return theme;
  if (const xml::El* colors = elements->child("clrScheme")) theme.colors = color_scheme_of(*colors);
  if (const xml::El* fonts = elements->child("fontScheme")) {
    auto& f = theme.fonts;
    set_if_present(f.name, fonts, "name");
    read_faces(fonts->child("majorFont"), f.major_latin, f.major_east_asian, f.major_complex_script);
    read_faces(fonts->child("minorFont"), f.minor_latin, f.minor_east_asian, f.minor_complex_script);
  }
  return theme;
}

}  // namespace fmt_ooxml::theme
