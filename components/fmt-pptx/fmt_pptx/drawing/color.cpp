#include "fmt_pptx/drawing/color.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "base/exact.hpp"
#include "core_model/theme_color_slot.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

namespace {

using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using xml::parse_i64;

constexpr std::array<std::pair<std::string_view, Rgb>, 24> kPresets{{
    {"black", {0x00, 0x00, 0x00}},    {"white", {0xFF, 0xFF, 0xFF}},     {"red", {0xFF, 0x00, 0x00}},
    {"lime", {0x00, 0xFF, 0x00}},     {"blue", {0x00, 0x00, 0xFF}},      {"yellow", {0xFF, 0xFF, 0x00}},
    {"cyan", {0x00, 0xFF, 0xFF}},     {"aqua", {0x00, 0xFF, 0xFF}},      {"magenta", {0xFF, 0x00, 0xFF}},
    {"fuchsia", {0xFF, 0x00, 0xFF}},  {"gray", {0x80, 0x80, 0x80}},      {"grey", {0x80, 0x80, 0x80}},
    {"silver", {0xC0, 0xC0, 0xC0}},   {"maroon", {0x80, 0x00, 0x00}},    {"olive", {0x80, 0x80, 0x00}},
    {"green", {0x00, 0x80, 0x00}},    {"purple", {0x80, 0x00, 0x80}},    {"teal", {0x00, 0x80, 0x80}},
    {"navy", {0x00, 0x00, 0x80}},     {"orange", {0xFF, 0xA5, 0x00}},    {"darkGray", {0xA9, 0xA9, 0xA9}},
    {"darkGrey", {0xA9, 0xA9, 0xA9}}, {"lightGray", {0xD3, 0xD3, 0xD3}}, {"lightGrey", {0xD3, 0xD3, 0xD3}},
}};

// The package names of the slots, in slot order.
constexpr std::array<std::string_view, 12> kSlotNames{
    "dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"};

constexpr std::array<std::string_view, 6> kColorElements{"srgbClr", "schemeClr", "prstClr",
                                                         "sysClr",  "scrgbClr",  "hslClr"};

bool is_color_element(const El& el) { return std::ranges::find(kColorElements, el.name) != kColorElements.end(); }

const El* first_color_child(const El& parent) {
  for (const El* child : parent.elements())
    if (is_color_element(*child)) return child;
  return nullptr;
}

// A modifier's value in 100000ths; a missing or unreadable one counts as 100 %.
double fraction_of(const El& el) {
  auto v = el.val();
  auto n = v ? parse_i64(*v) : std::nullopt;
  return static_cast<double>(n.value_or(100000)) / 100000.0;
}

std::optional<Rgb> hex_attr(const El& el, std::string_view name) {
  auto v = el.attr(name);
  if (!v) return std::nullopt;
  auto rgb = Rgb::from_hex(*v);
  if (!rgb) return std::nullopt;
  return *rgb;
}

// One scRGB channel (100000ths, linear light) to an sRGB byte.
std::uint8_t srgb_channel(const El& el, std::string_view name) {
  auto v = el.attr(name);
  auto n = v ? parse_i64(*v) : std::nullopt;
  double x = std::clamp(static_cast<double>(n.value_or(0)) / 100000.0, 0.0, 1.0);
  x = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(base::round_half_away(x * 255), 0, 255));
}

std::optional<ThemeColorSlot> scheme_slot(std::string_view name) {
  ColorMap map = color_map();
  if (name == "bg1") return map.bg1;
  if (name == "tx1") return map.tx1;
  if (name == "bg2") return map.bg2;
  if (name == "tx2") return map.tx2;
  return core_model::color::theme_color_slot_from_ooxml_name(name);
}

std::string_view scheme_name(ThemeColorSlot slot) {
  ColorMap map = color_map();
  if (slot == map.tx1) return "tx1";
  if (slot == map.bg1) return "bg1";
  if (slot == map.tx2) return "tx2";
  if (slot == map.bg2) return "bg2";
  return slot_name(slot);
}

std::string decimal(double v) { return std::to_string(base::round_half_away(v)); }

}  // namespace

std::string_view slot_name(ThemeColorSlot slot) { return kSlotNames[core_model::color::slot_index(slot)]; }

std::optional<Rgb> preset_color(std::string_view name) {
  for (const auto& [preset, rgb] : kPresets)
    if (preset == name) return rgb;
  return std::nullopt;
}

Tint color_tint(const El& color_el, warn::Warnings& warnings) {
  double lum_mod = 1, lum_off = 0, t = 0;
  bool mixed = false;
  for (const El* child : color_el.elements()) {
    const std::string& n = child->name;
    if (n == "lumMod") {
      lum_mod = fraction_of(*child);
    } else if (n == "lumOff") {
      lum_off = fraction_of(*child);
    } else if (n == "tint" || n == "shade") {
      mixed = n == "tint";
      t = mixed ? 1 - fraction_of(*child) : fraction_of(*child) - 1;
    } else if (n == "alpha") {
      warnings.add(warn::Note::create(warn::Code::ColorAlpha));
    } else {
      warnings.add(warn::Note::create(warn::Code::ColorModifier).with("name", child->qname()));
    }
  }
  const bool from_t = !(lum_off > 0) && !(lum_mod < 1);
  double tint = lum_off > 0 ? lum_off : lum_mod < 1 ? lum_mod - 1 : t;
  tint = std::clamp(tint, -1.0, 1.0);
  tint = static_cast<double>(base::round_half_away(tint * 100000)) / 100000.0;
  // An a:tint mixes with white; a tint of nothing (a:tint 100 %) changes nothing either way.
  return Tint{tint, from_t && mixed && tint > 0};
}

std::optional<Color> color_of(const El& el, warn::Warnings& warnings) {
  const std::string& n = el.name;
  std::optional<Rgb> rgb;
  if (n == "srgbClr") {
    rgb = hex_attr(el, "val");
  } else if (n == "sysClr") {
    rgb = hex_attr(el, "lastClr");
  } else if (n == "prstClr") {
    std::string_view name = el.val().value_or("");
    rgb = preset_color(name);
    if (!rgb) {
      warnings.add(warn::Note::create(warn::Code::ColorPreset).with("name", std::string(name)));
      return Rgb{};
    }
  } else if (n == "scrgbClr") {
    rgb = Rgb{srgb_channel(el, "r"), srgb_channel(el, "g"), srgb_channel(el, "b")};
  } else if (n == "schemeClr") {
    auto v = el.val();
    auto slot = v ? scheme_slot(*v) : std::nullopt;
    if (!slot) return std::nullopt;
    const auto [tint, white_mix] = color_tint(el, warnings);
    return ThemeColor{*slot, tint, white_mix};
  } else if (n == "hslClr") {
    warnings.add(warn::Note::create(warn::Code::ColorHsl));
    return std::nullopt;
  } else {
    return std::nullopt;
  }
  if (!rgb) return std::nullopt;
  const auto [tint, white_mix] = color_tint(el, warnings);
  return white_mix ? core_model::color::mix_white(*rgb, tint) : core_model::color::apply_tint(*rgb, tint);
}

std::optional<Color> read_color(const El& parent, warn::Warnings& warnings) {
  const El* child = first_color_child(parent);
  if (!child) return std::nullopt;
  return color_of(*child, warnings);
}

std::optional<ColorAlpha> color_and_alpha(const El& parent, warn::Warnings& warnings) {
  const El* child = first_color_child(parent);
  if (!child) return std::nullopt;
  El copy = *child;
  double alpha = 1;
  std::erase_if(copy.children, [&](const xml::Node& node) {
    const El* el = node.as_element();
    if (!el || el->name != "alpha") return false;
    alpha = fraction_of(*el);
    return true;
  });
  auto color = color_of(copy, warnings);
  if (!color) return std::nullopt;
  return ColorAlpha{*color, std::clamp(alpha, 0.0, 1.0)};
}

void write_color_with_alpha(xml::XmlOut& out, const Color& color, double alpha) {
  std::string name, val;
  std::vector<std::pair<std::string_view, std::string>> mods;
  if (std::holds_alternative<core_model::color::AutoColor>(color)) {
    name = "a:schemeClr";
    val = "tx1";
  } else if (const auto* rgb = std::get_if<Rgb>(&color)) {
    name = "a:srgbClr";
    val = rgb->to_hex();
  } else {
    const auto& theme = std::get<ThemeColor>(color);
    name = "a:schemeClr";
    val = scheme_name(theme.slot);
    if (theme.tint != 0 && !std::isnan(theme.tint)) {
      double t = std::clamp(theme.tint, -1.0, 1.0);
      if (theme.white_mix && t > 0) {
        mods.emplace_back("a:tint", decimal((1 - t) * 100000));
      } else if (t < 0) {
        mods.emplace_back("a:lumMod", decimal((1 + t) * 100000));
      } else {
        mods.emplace_back("a:lumMod", decimal((1 - t) * 100000));
        mods.emplace_back("a:lumOff", decimal(t * 100000));
      }
    }
  }
  if (alpha < 1) mods.emplace_back("a:alpha", decimal(std::max(alpha, 0.0) * 100000));
  if (mods.empty()) {
    out.empty(name, {{"val", val}});
    return;
  }
  out.start(name, {{"val", val}});
  for (const auto& [mod, v] : mods) out.empty(mod, {{"val", v}});
  out.end(name);
}

}  // namespace fmt_pptx::drawing
