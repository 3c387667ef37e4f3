/*
 * Turns the few numbers and names of a catalogue row into full scheme objects. The format scheme
 * is built on the placeholder colour, so one set of styles serves whatever colour is put in its
 * place; only the shadow has a fixed colour. Softer modifier values are derived from the row's
 * tint and shade by moving them toward 100 %.
 */
#include "model_prisk/themes/builtin_theme_parts.hpp"

#include <cstdint>
#include <utility>

#include "model_prisk/theme/grad.hpp"

namespace model_prisk::themes {

namespace {

using theme::ColorMod;
using theme::StyleColor;
using theme::StyleFill;
using K = theme::ColorModKind;

// v + (100000 − v) / n, truncated. The difference is taken in 64 bits so that no modifier value
// overflows it; the result always lies within the 32-bit range.
std::int32_t toward_full(std::int32_t v, std::int64_t n) {
  // A tint of 60000 gives 80000 for n = 2 and 73333 for n = 3; a value above 100000 moves down
  // instead. n must not be zero.
  return static_cast<std::int32_t>(v + (std::int64_t{100000} - v) / n);
}

StyleFill plain() { return StyleFill{StyleColor::placeholder()}; }

}  // namespace

core_model::font::FontScheme fonts(std::string_view name, std::string_view heading, std::string_view body) {
  return core_model::font::FontScheme{std::string(name), std::string(heading), std::string(body), {}, {}, {}, {}};
}

theme::FormatScheme scheme(std::string_view name, std::int32_t tint, std::int32_t shade,
                           const std::array<core_model::units::Emu, 3>& widths, std::int32_t alpha) {
  const std::int32_t t2 = toward_full(tint, 2);
  const std::int32_t t3 = toward_full(tint, 3);
  const std::int32_t s2 = toward_full(shade, 2);

  // Modifiers apply in list order, so tint or shade comes before the saturation change.
  const std::array<ColorMod, 2> f2a{{{K::Tint, tint}, {K::SatMod, 105000}}};
  const std::array<ColorMod, 2> f2b{{{K::Tint, t2}, {K::SatMod, 100000}}};
  const std::array<ColorMod, 2> f3a{{{K::Shade, 100000}, {K::SatMod, 110000}}};
  const std::array<ColorMod, 2> f3b{{{K::Shade, shade}, {K::SatMod, 115000}}};
  const std::array<ColorMod, 2> bg2{{{K::Tint, tint}, {K::SatMod, 120000}}};
  const std::array<ColorMod, 1> bg3a{{{K::Tint, t3}}};
  const std::array<ColorMod, 2> bg3b{{{K::Shade, s2}, {K::SatMod, 110000}}};
  const std::array<theme::GradStop, 2> fill2{{{0, f2a}, {1, f2b}}};
  const std::array<theme::GradStop, 2> fill3{{{0, f3a}, {1, f3b}}};
  const std::array<theme::GradStop, 2> bg_fill3{{{0, bg3a}, {1, bg3b}}};

  theme::FormatScheme s{std::string(name), {}, {}, {}, {}};
  s.fill_styles = {plain(), theme::mk::grad(fill2), theme::mk::grad(fill3)};
  for (core_model::units::Emu w : widths) s.line_styles.push_back(theme::StyleLine{w, plain(), shape::LineDash::Solid});
  // Black, with the opacity carried only by the alpha modifier: 45000 is 45 %.
  StyleColor shadow_color{theme::ColorBase{core_model::color::Rgb{}}, {ColorMod{K::Alpha, alpha}}};
  // The first two effect styles are empty; the third has a shadow with 4 pt blur and 2 pt
  // distance.
  s.effect_styles = {theme::EffectStyle{}, theme::EffectStyle{},
                     theme::EffectStyle{theme::StyleShadow{50800, 25400, 90, std::move(shadow_color)}}};
  s.bg_fill_styles = {plain(), StyleFill{StyleColor::placeholder(bg2)}, theme::mk::grad(bg_fill3)};
  return s;
}

core_model::color::Rgb hex(std::string_view text) {
  auto rgb = core_model::color::Rgb::from_hex(text);
  return rgb ? *rgb : core_model::color::Rgb{};
}

}  // namespace model_prisk::themes
