#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core_model/font_face.hpp"
#include "model_prisk/master/slide_master.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using core_model::font::FontFace;
using core_model::font::ThemeFontSlot;
using core_model::run::RunProperties;
using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using model_prisk::master::SlideMaster;
using model_prisk::text::Alignment;
using model_prisk::text::Anchor;
using model_prisk::text::Autofit;
using model_prisk::text::Bullet;
using model_prisk::text::TextParagraphProps;
using model_prisk::text::TextSpacing;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

using Frame = std::array<std::int64_t, 4>;  // x, y, w, h

struct SizeCase {
  std::int64_t width, height;
  std::array<Frame, 5> frames;  // title, body, date, footer, slide number
};

TEST(BuiltinMaster, FramesScaleToTheSlide) {
  const std::vector<SizeCase> cases = {
      {12192000,
       6858000,
       {{{838200, 365125, 10515600, 1325563},
         {838200, 1825625, 10515600, 4351338},
         {838200, 6356350, 2743200, 365125},
         {4038600, 6356350, 4114800, 365125},
         {8610600, 6356350, 2743200, 365125}}}},
      {9144000,
       6858000,
       {{{628650, 365125, 7886700, 1325563},
         {628650, 1825625, 7886700, 4351338},
         {628650, 6356350, 2057400, 365125},
         {3028950, 6356350, 3086100, 365125},
         {6457950, 6356350, 2057400, 365125}}}},
      // Half the reference each way: every odd value lands on a half and goes up.
      {6096000,
       3429000,
       {{{419100, 182563, 5257800, 662782},
         {419100, 912813, 5257800, 2175669},
         {419100, 3178175, 1371600, 182563},
         {2019300, 3178175, 2057400, 182563},
         {4305300, 3178175, 1371600, 182563}}}},
      // The 4:3 width with another height: x and w as at 4:3, y and h from the height alone.
      {9144000,
       5143500,
       {{{628650, 273844, 7886700, 994172},
         {628650, 1369219, 7886700, 3263504},
         {628650, 4767263, 2057400, 273844},
         {3028950, 4767263, 3086100, 273844},
         {6457950, 4767263, 2057400, 273844}}}},
      {0, 0, {}},
      // The products pass 64 bits on the way; the results are exact.
      {kMax,
       kMax,
       {{{634106827533765837, 491059159369582971, 7955158381787244134, 1782758924947408455},
         {634106827533765837, 2455295796847914856, 7955158381787244134, 5852144828244909077},
         {634106827533765837, 8548699452677435725, 2075258708292324557, 491059159369582971},
         {3055241987208144486, 8548699452677435725, 3112888062438486835, 491059159369582971},
         {6514006501028685414, 8548699452677435725, 2075258708292324557, 491059159369582971}}}},
  };
  for (const auto& c : cases) {
    const SlideMaster m = SlideMaster::builtin(c.width, c.height);
    ASSERT_EQ(m.placeholders.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      const auto& t = m.placeholders[i].transform;
      EXPECT_EQ((Frame{t.x, t.y, t.w, t.h}), c.frames[i]) << c.width << " × " << c.height << ", placeholder " << i;
      EXPECT_EQ(t.rotation_deg, 0);
      EXPECT_FALSE(t.flip_h || t.flip_v);
    }
  }
}

Color dark1(double tint) { return Color{ThemeColor{ThemeColorSlot::Dark1, tint}}; }

RunProperties run(ThemeFontSlot font, std::uint32_t size, double tint) {
  RunProperties r;
  r.font = FontFace::theme(font);
  r.size = size;
  r.color = dark1(tint);
  return r;
}

TextParagraphProps aligned(Alignment alignment) {
  TextParagraphProps p;
  p.alignment = alignment;
  return p;
}

TextParagraphProps spaced(Alignment alignment, Bullet bullet, TextSpacing before) {
  TextParagraphProps p = aligned(alignment);
  p.bullet = std::move(bullet);
  p.spacing_before = before;
  p.line_spacing = TextSpacing{TextSpacing::Percent{90000}};
  return p;
}

TEST(BuiltinMaster, Placeholders) {
  struct Case {
    PlaceholderKind kind;
    std::uint32_t idx;
    bool text_only;
    Anchor anchor;
    Autofit autofit;
    RunProperties run_defaults;
    TextParagraphProps paragraph_defaults;
  };
  const std::vector<Case> cases = {
      {PlaceholderKind::Title, 0, false, Anchor::Middle, Autofit::Shrink, run(ThemeFontSlot::MajorLatin, 4400, 0),
       spaced(Alignment::Left, Bullet{Bullet::None{}}, TextSpacing{TextSpacing::Percent{0}})},
      {PlaceholderKind::Body, 1, true, Anchor::Top, Autofit::Shrink, run(ThemeFontSlot::MinorLatin, 2800, 0),
       spaced(Alignment::Left, Bullet{std::string("\u2022")}, TextSpacing{TextSpacing::Points{1000}})},
      {PlaceholderKind::DateTime, 2, false, Anchor::Middle, Autofit::None, run(ThemeFontSlot::MinorLatin, 1200, 0.25),
       aligned(Alignment::Left)},
      {PlaceholderKind::Footer, 3, false, Anchor::Middle, Autofit::None, run(ThemeFontSlot::MinorLatin, 1200, 0.25),
       aligned(Alignment::Center)},
      {PlaceholderKind::SlideNumber, 4, false, Anchor::Middle, Autofit::None,
       run(ThemeFontSlot::MinorLatin, 1200, 0.25), aligned(Alignment::Right)},
  };
  const SlideMaster m = SlideMaster::builtin(12192000, 6858000);
  ASSERT_EQ(m.placeholders.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const PlaceholderDef& d = m.placeholders[i];
    model_prisk::text::BodyProps body;  // insets 91440 and 45720, one column, wrapped, horizontal
    body.anchor = c.anchor;
    body.autofit = c.autofit;
    EXPECT_EQ(d.kind, c.kind) << i;
    EXPECT_EQ(d.idx, c.idx) << i;
    EXPECT_EQ(d.text_only, c.text_only) << i;
    EXPECT_EQ(d.body_defaults, body) << i;
    EXPECT_EQ(d.run_defaults, c.run_defaults) << i;
    EXPECT_EQ(d.paragraph_defaults, c.paragraph_defaults) << i;
    EXPECT_FALSE(d.vertical) << i;
    EXPECT_FALSE(d.prompt) << i;
    EXPECT_TRUE(d.levels.empty()) << i;
  }
}

TEST(BuiltinMaster, EverythingButThePlaceholdersIsTheDefault) {
  const SlideMaster m = SlideMaster::builtin(9144000, 6858000);
  SlideMaster expected;  // no name or shapes or guides; style 1001 in light1; Office styles; default map
  expected.placeholders = m.placeholders;
  EXPECT_EQ(m, expected);
  EXPECT_EQ(json::to_text(m).find("\"name\""), std::string::npos);
  EXPECT_EQ(SlideMaster::builtin(9144000, 6858000), m);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
