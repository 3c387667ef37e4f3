#include <cstdint>
#include <string>

#include "core_model/color.hpp"
#include "core_model/font_face.hpp"
#include "model_prisk/master/text_styles.hpp"

// The Office text styles: title text in the major font at 44 pt with no bullet; body text in the
// minor font with a bullet, stepping in by half an inch and down from 28 pt to 18 pt; other text
// in the minor font at 18 pt, stepping in by half an inch. All of it in the theme's first dark
// colour.
namespace model_prisk::master {
namespace {

using core_model::color::Color;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using core_model::font::FontFace;
using core_model::font::ThemeFontSlot;
using text::Alignment;
using text::Bullet;
using text::TextSpacing;

constexpr int kLevels = 9;
constexpr core_model::units::Emu kHalfInch = 457200;

LevelStyle common(ThemeFontSlot font, std::uint32_t size) {
  LevelStyle s;
  s.paragraph.alignment = Alignment::Left;
  s.run.font = FontFace::theme(font);
  s.run.size = size;
  s.run.color = Color{ThemeColor{ThemeColorSlot::Dark1, 0}};
  return s;
}

LevelStyle title_level() {
  LevelStyle s = common(ThemeFontSlot::MajorLatin, 4400);
  s.paragraph.bullet = Bullet{Bullet::None{}};
  s.paragraph.spacing_before = TextSpacing{TextSpacing::Percent{0}};
  s.paragraph.line_spacing = TextSpacing{TextSpacing::Percent{90000}};
  return s;
}

// `level` counts from 1.
LevelStyle body_level(int level) {
  const int step = level - 1;
  const std::uint32_t size = level <= 3 ? 2800 - 400 * static_cast<std::uint32_t>(step) : 1800;
  LevelStyle s = common(ThemeFontSlot::MinorLatin, size);
  s.paragraph.bullet = Bullet{std::string("\u2022")};
  s.paragraph.spacing_before = TextSpacing{TextSpacing::Points{level == 1 ? 1000u : 500u}};
  s.paragraph.line_spacing = TextSpacing{TextSpacing::Percent{90000}};
  s.margin_left = kHalfInch / 2 + kHalfInch * step;
  s.indent = -kHalfInch / 2;
  return s;
}

LevelStyle other_level(int level) {
  LevelStyle s = common(ThemeFontSlot::MinorLatin, 1800);
  s.margin_left = kHalfInch * (level - 1);
  return s;
}

std::vector<LevelStyle> build(TextClass text_class) {
  std::vector<LevelStyle> out;
  out.reserve(kLevels);
  for (int level = 1; level <= kLevels; ++level) {
    switch (text_class) {
      case TextClass::Title: out.push_back(title_level()); break;
      case TextClass::Body: out.push_back(body_level(level)); break;
      case TextClass::Other: out.push_back(other_level(level)); break;
    }
  }
  return out;
}

}  // namespace

std::vector<LevelStyle> office_levels(TextClass text_class) {
  // Built once per process (every TextStyles starts from these); each caller gets its own copy.
  static const std::vector<LevelStyle> title = build(TextClass::Title);
  static const std::vector<LevelStyle> body = build(TextClass::Body);
  static const std::vector<LevelStyle> other = build(TextClass::Other);
  switch (text_class) {
    case TextClass::Title: return title;
    case TextClass::Body: return body;
    case TextClass::Other: break;
  }
  return other;
}

TextStyles TextStyles::office() { return TextStyles{}; }

}  // namespace model_prisk::master
