/*
 * Builds the four style lists of the default scheme from constant tables: modifier arrays feed
 * stop tables, which `mk::grad` turns into gradient fills. The `office_*` functions are the
 * default member initializers of FormatScheme, so default construction runs them and each scheme
 * owns its own vectors.
 */
#include "model_prisk/theme/format_scheme.hpp"

#include <array>

#include "model_prisk/theme/grad.hpp"

namespace model_prisk::theme {

namespace {

using K = ColorModKind;

// The stop tables of the default scheme's three gradients: A and B (fill styles 2 and 3) and C
// (background fill style 3), each at positions 0, 0.5 and 1.
constexpr std::array<ColorMod, 3> a0{{{K::LumMod, 110000}, {K::SatMod, 105000}, {K::Tint, 67000}}};
constexpr std::array<ColorMod, 3> a1{{{K::LumMod, 105000}, {K::SatMod, 103000}, {K::Tint, 73000}}};
constexpr std::array<ColorMod, 3> a2{{{K::LumMod, 105000}, {K::SatMod, 109000}, {K::Tint, 81000}}};
constexpr std::array<ColorMod, 3> b0{{{K::SatMod, 103000}, {K::LumMod, 102000}, {K::Tint, 94000}}};
constexpr std::array<ColorMod, 3> b1{{{K::SatMod, 110000}, {K::LumMod, 100000}, {K::Shade, 100000}}};
constexpr std::array<ColorMod, 3> b2{{{K::LumMod, 99000}, {K::SatMod, 120000}, {K::Shade, 78000}}};
constexpr std::array<ColorMod, 4> c0{{{K::Tint, 93000}, {K::SatMod, 150000}, {K::Shade, 98000}, {K::LumMod, 102000}}};
constexpr std::array<ColorMod, 4> c1{{{K::Tint, 98000}, {K::SatMod, 130000}, {K::Shade, 90000}, {K::LumMod, 103000}}};
constexpr std::array<ColorMod, 2> c2{{{K::Shade, 63000}, {K::SatMod, 120000}}};

// Each row only views a modifier array above; those arrays need static storage for these tables to
// be constants.
constexpr std::array<GradStop, 3> table_a{{{0, a0}, {0.5, a1}, {1, a2}}};
constexpr std::array<GradStop, 3> table_b{{{0, b0}, {0.5, b1}, {1, b2}}};
constexpr std::array<GradStop, 3> table_c{{{0, c0}, {0.5, c1}, {1, c2}}};

constexpr std::array<ColorMod, 2> bg2{{{K::Tint, 95000}, {K::SatMod, 170000}}};
constexpr std::array<ColorMod, 1> shadow_alpha{{{K::Alpha, 63000}}};

// No modifiers: the fill is exactly the colour supplied by the object that applies the style.
StyleFill plain() { return StyleFill{StyleColor::placeholder()}; }

StyleLine solid_line(core_model::units::Emu width) { return StyleLine{width, plain(), shape::LineDash::Solid}; }

}  // namespace

std::vector<StyleFill> FormatScheme::office_fill_styles() { return {plain(), mk::grad(table_a), mk::grad(table_b)}; }

std::vector<StyleLine> FormatScheme::office_line_styles() {
  // Widths are in EMU, 12700 to the point: 0.5, 1 and 1.5 points.
  return {solid_line(6350), solid_line(12700), solid_line(19050)};
}

std::vector<EffectStyle> FormatScheme::office_effect_styles() {
  StyleColor black{ColorBase{core_model::color::Rgb{}}, {shadow_alpha.begin(), shadow_alpha.end()}};
  // The two empty styles hold positions one and two; without them, references to the third entry
  // would miss the shadow.
  return {EffectStyle{}, EffectStyle{}, EffectStyle{StyleShadow{57150, 19050, 90, std::move(black)}}};
}

std::vector<StyleFill> FormatScheme::office_bg_fill_styles() {
  // Order matters: background style index 1001 selects the plain fill, 1002 the tinted one and
  // 1003 the gradient.
  return {plain(), StyleFill{StyleColor::placeholder(bg2)}, mk::grad(table_c)};
}

bool FormatScheme::operator==(const FormatScheme&) const = default;

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::FormatScheme)
