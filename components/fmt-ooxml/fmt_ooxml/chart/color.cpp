#include "fmt_ooxml/chart/color.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "base/exact.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using core_model::color::Color;
using core_model::color::Rgb;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;

namespace {

constexpr std::pair<std::string_view, Rgb> kPresetColors[] = {
    {"black", {0, 0, 0}},   {"gray", {0x80, 0x80, 0x80}}, {"grey", {0x80, 0x80, 0x80}}, {"yellow", {0xFF, 0xFF, 0}},
    {"blue", {0, 0, 0xFF}}, {"green", {0, 0x80, 0}},      {"red", {0xFF, 0, 0}},        {"white", {0xFF, 0xFF, 0xFF}}};

// In ThemeColorSlot order.
constexpr std::string_view kSlotNames[] = {"tx1",     "bg1",     "tx2",     "bg2",     "accent1", "accent2",
                                           "accent3", "accent4", "accent5", "accent6", "hlink",   "folHlink"};

std::optional<Rgb> hex(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  auto rgb = Rgb::from_hex(*text);
  return rgb ? std::optional<Rgb>(*rgb) : std::nullopt;
}

std::optional<Rgb> preset(const xml::El& el) {
  auto name = el.val();
  if (!name) return std::nullopt;
  for (const auto& [preset_name, rgb] : kPresetColors)
    if (preset_name == *name) return rgb;
  return Rgb{};
}

std::string modifier(double fraction) { return std::to_string(base::round_half_away(fraction * 100000)); }

}  // namespace

Tint tint_of(const xml::El& color) {
  double m = 1, o = 0, f = 0;
  bool mixed = false;
  for (const xml::El* mod : color.elements()) {
    auto v = [&] {
      auto text = mod->val();
      auto parsed = text ? xml::parse_i64(*text) : std::nullopt;
      return static_cast<double>(parsed.value_or(100000)) / 100000;
    };
    if (mod->name == "lumMod") {
      m = v();
    } else if (mod->name == "lumOff") {
      o = v();
    } else if (mod->name == "tint" || mod->name == "shade") {
      mixed = mod->name == "tint";
      f = mixed ? 1 - v() : v() - 1;
    }
  }
  const bool from_f = !(o > 0) && !(m < 1);
  double t = o > 0 ? o : m < 1 ? m - 1 : f;
  t = std::clamp(t, -1.0, 1.0);
  t = std::round(t * 100000) / 100000;
  return Tint{t, from_f && mixed && t > 0};
}

double color_of(const xml::El& color) { return tint_of(color).tint; }

std::optional<Color> read_color(const xml::El& fill) {
  for (const xml::El* el : fill.elements()) {
    std::optional<Rgb> rgb;
    if (el->name == "sysClr") {
      rgb = hex(el->attr("lastClr"));
    } else if (el->name == "schemeClr") {
      auto name = el->val();
      auto slot = name ? core_model::color::theme_color_slot_from_ooxml_name(*name) : std::nullopt;
      if (slot) {
        const auto [tint, white_mix] = tint_of(*el);
        return Color{ThemeColor{*slot, tint, white_mix}};
      }
    } else if (el->name == "srgbClr") {
      rgb = hex(el->val());
    } else if (el->name == "prstClr") {
      rgb = preset(*el);
    }
    if (rgb) {
      const auto [tint, white_mix] = tint_of(*el);
      return Color{white_mix ? core_model::color::mix_white(*rgb, tint) : core_model::color::apply_tint(*rgb, tint)};
    }
  }
  return std::nullopt;
}

void write_color(xml::XmlOut& out, const Color& color) {
  if (auto* rgb = std::get_if<Rgb>(&color)) {
    out.empty("a:srgbClr", {{"val", rgb->to_hex()}});
    return;
  }
  auto* theme = std::get_if<ThemeColor>(&color);
  if (!theme) {
    out.empty("a:schemeClr", {{"val", "tx1"}});
    return;
  }
  std::string_view slot = kSlotNames[core_model::color::slot_index(theme->slot)];
  if (theme->tint == 0 || std::isnan(theme->tint)) {
    out.empty("a:schemeClr", {{"val", slot}});
    return;
  }
  double t = std::clamp(theme->tint, -1.0, 1.0);
  out.start("a:schemeClr", {{"val", slot}});
  if (theme->white_mix && t > 0) {
    out.empty("a:tint", {{"val", modifier(1 - t)}});
  } else if (t < 0) {
    out.empty("a:lumMod", {{"val", modifier(t + 1)}});
  } else {
    out.empty("a:lumMod", {{"val", modifier(1 - t)}});
    out.empty("a:lumOff", {{"val", modifier(t)}});
  }
  out.end("a:schemeClr");
}

}  // namespace fmt_ooxml::chart
