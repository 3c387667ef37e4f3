// Backgrounds of slides, layouts and masters: gradients, patterns, plain fills, theme style
// references and pictures from the package.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/master/background.hpp"
#include "fmt_pptx/read/background.hpp"
#include "reader_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using fmt_pptx_testing::el;
using model_prisk::theme::Background;
using model_prisk::theme::BgGradient;
using model_prisk::theme::GradientShape;
using model_prisk::theme::PatternFill;
using model_prisk::theme::PictureFill;

Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color(Rgb{r, g, b}); }

// Reads from the element alone, without a package to look pictures up in; those are tested at the
// end through read::read_background. Warnings are handed back only when asked for.
std::optional<Background> bg(const std::string& notation, std::vector<std::string>* warnings = nullptr) {
  fmt_pptx::warn::Warnings w;
  auto result = fmt_pptx::master::read_background(el(notation), w);
  auto got = fmt_pptx_testing::lines(w);
  if (warnings) *warnings = got;
  return result;
}

TEST(Background, GradientStopsAreSortedClampedAndCapped) {
  // The stops are listed as 100000, 0, 50000, 50000, so the result shows both the sorting and that
  // it is stable for the equal pair.
  auto g =
      bg("p:bg/p:bgPr/a:gradFill/(a:gsLst/(a:gs{pos=100000}/a:srgbClr{val=0000FF},"
         "a:gs{pos=0}/a:srgbClr{val=FF0000}/a:alpha{val=40000},a:gs{pos=50000}/a:srgbClr{val=00FF00},"
         "a:gs{pos=50000}/a:srgbClr{val=000001}),a:lin{ang=5400000})");
  ASSERT_TRUE(g && std::holds_alternative<BgGradient>(*g));
  const auto& grad = std::get<BgGradient>(*g);
  ASSERT_EQ(grad.stops.size(), 4u);
  EXPECT_EQ(grad.stops[0].color, rgb(255, 0, 0));
  // Alpha is opacity: 40000 is 40 %, which leaves a transparency of 0.6.
  EXPECT_DOUBLE_EQ(grad.stops[0].transparency, 0.6);
  EXPECT_EQ(grad.stops[1].color, rgb(0, 255, 0)) << "equal positions keep document order";
  EXPECT_EQ(grad.stops[2].color, rgb(0, 0, 1));
  EXPECT_DOUBLE_EQ(grad.stops[3].pos, 1.0);
  EXPECT_EQ(grad.shape, GradientShape::Linear);
  // Angles are in 60000ths of a degree: 5400000 / 60000 = 90.
  EXPECT_DOUBLE_EQ(grad.angle_deg, 90);

  std::string many = "p:bg/p:bgPr/a:gradFill/(a:gsLst/(";
  // Writes twelve stops from last to first, at 100000 down to -10000, with i as the blue digits.
  // Stop 1 at 0 therefore precedes stop 0, whose -10000 is raised to 0. Sorted, the ten kept are
  // 1, 0 and 2 to 9, and stops 10 and 11 fall away.
  for (int i = 11; i >= 0; --i)
    many += (i == 11 ? "" : ",") + std::string("a:gs{pos=") + std::to_string((i - 1) * 10000) + "}/a:srgbClr{val=0000" +
            (i < 10 ? "0" : "") + std::to_string(i) + "}";
  many += "),a:path{path=circle},a:lin{ang=5400000})";
  auto capped = bg(many);
  ASSERT_TRUE(capped && std::holds_alternative<BgGradient>(*capped));
  const auto& c = std::get<BgGradient>(*capped);
  ASSERT_EQ(c.stops.size(), 10u);
  EXPECT_DOUBLE_EQ(c.stops.front().pos, 0) << "a negative position gives 0";
  EXPECT_EQ(c.stops[0].color, rgb(0, 0, 1)) << "0 and the clamped -10000 keep document order";
  EXPECT_EQ(c.stops[1].color, rgb(0, 0, 0));
  EXPECT_EQ(c.stops.back().color, rgb(0, 0, 9)) << "the ten of smallest position stay";
  EXPECT_EQ(c.shape, GradientShape::Circle);
  // The path shape wins over the linear angle given beside it, so the 5400000 is ignored.
  EXPECT_DOUBLE_EQ(c.angle_deg, 0);
}

TEST(Background, FormsOtherThanGradients) {
  struct Case {
    const char* what;
    std::string notation;
    std::optional<Background> expected;
    std::size_t warnings;
  };
  using model_prisk::shape::Fill;
  // A warning is due when something is given but not fully honoured, such as a lone stop or an
  // unknown pattern name. An absent preset, absent colours or an absent fill take their defaults
  // or give no background silently.
  const std::vector<Case> cases{
      {"one stop reads as a solid fill", "p:bg/p:bgPr/a:gradFill/a:gsLst/a:gs{pos=0}/a:srgbClr{val=112233}",
       Background(Fill(rgb(0x11, 0x22, 0x33))), 1},
      {"a supported pattern",
       "p:bg/p:bgPr/a:pattFill{prst=dkDnDiag}/(a:fgClr/a:srgbClr{val=FF0000},a:bgClr/a:srgbClr{val=00FF00})",
       Background(PatternFill{"dkDnDiag", rgb(255, 0, 0), rgb(0, 255, 0)}), 0},
      {"an unknown pattern is kept with a warning", "p:bg/p:bgPr/a:pattFill{prst=zigZag}",
       Background(PatternFill{"zigZag", rgb(0, 0, 0), rgb(255, 255, 255)}), 1},
      {"no preset is pct5, black on white", "p:bg/p:bgPr/a:pattFill",
       Background(PatternFill{"pct5", rgb(0, 0, 0), rgb(255, 255, 255)}), 0},
      {"no fill child", "p:bg/p:bgPr/a:effectLst", std::nullopt, 0},
      {"a style reference", "p:bg/p:bgRef{idx=1003}/a:schemeClr{val=accent1}",
       Background(model_prisk::theme::BgStyleRef{
           1003, Color(core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Accent1, 0})}),
       0},
      {"phClr has no slot", "p:bg/p:bgRef{idx=1003}/a:schemeClr{val=phClr}", std::nullopt, 0},
      {"nothing", "p:bg", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> w;
    // Has to come before the count check, since this call fills w.
    EXPECT_EQ(bg(c.notation, &w), c.expected) << c.what;
    EXPECT_EQ(w.size(), c.warnings) << c.what;
  }
}

TEST(Background, PicturesComeFromThePackage) {
  struct Case {
    const char* what;
    std::string blip_fill;
    bool picture;
    std::vector<std::string> warnings;
    // The defaults describe an opaque picture at its own scale, so a case names only what differs.
    double transparency = 0;
    std::array<double, 2> tile_scale{1, 1};
  };
  // Transparency is 1 - amt / 100000: 25000 gives 0.75, while 150000 would give -0.5 and is held
  // at 0. A tile scale of 50000 is 0.5, and a scale of 0 is raised to 0.01. rId9 has no
  // relationship at all, whereas rId2 has one that points to a part the package does not hold;
  // each gets its own warning.
  const std::vector<Case> cases{
      {"stretched with an alpha",
       "a:blipFill/(a:blip{r:embed=rId1}/a:alphaModFix{amt=25000},a:stretch/a:fillRect{l=10000})",
       true,
       {},
       0.75},
      {"alpha above 100 %", "a:blipFill/a:blip{r:embed=rId1}/a:alphaModFix{amt=150000}", true, {}, 0},
      {"tiled", "a:blipFill/(a:blip{r:embed=rId1},a:tile{sx=50000,sy=0,tx=7})", true, {}, 0, {0.5, 0.01}},
      {"no embed", "a:blipFill/a:blip", false, {"background picture without image dropped"}},
      {"dangling",
       "a:blipFill/a:blip{r:embed=rId9}",
       false,
       {"background picture with dangling relationship rId9 dropped"}},
      {"missing part",
       "a:blipFill/a:blip{r:embed=rId2}",
       false,
       {"image part /ppt/media/gone.png missing; background picture dropped"}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps warnings, media and consumed parts from carrying over into
    // the next.
    fmt_pptx_testing::ReaderFixture f;
    f.part("/ppt/media/image1.png", "image/png", "PNG");
    f.rel("/ppt/slides/slide1.xml", "rId1", "image", "../media/image1.png");
    f.rel("/ppt/slides/slide1.xml", "rId2", "image", "../media/gone.png");
    auto got = fmt_pptx::read::read_background(f.reader(), el("p:bg/p:bgPr/" + c.blip_fill),
                                               fmt_pptx_testing::pn("/ppt/slides/slide1.xml"));
    EXPECT_EQ(f.lines(), c.warnings) << c.what;
    // Guards the std::get below. A failure here ends the whole test, so the warnings are compared
    // first.
    ASSERT_EQ(got && std::holds_alternative<PictureFill>(*got), c.picture) << c.what;
    if (!c.picture) continue;
    const auto& p = std::get<PictureFill>(*got);
    EXPECT_DOUBLE_EQ(p.transparency, c.transparency) << c.what;
    EXPECT_EQ(p.tile_scale, c.tile_scale) << c.what;
    EXPECT_EQ(f.presentation.media.get(p.media)->content_type, "image/png") << c.what;
    // The part must be recorded as consumed under its absolute name, resolved from the relative
    // target ../media/image1.png.
    EXPECT_EQ(f.consumed.count(fmt_pptx_testing::pn("/ppt/media/image1.png")), 1u) << c.what;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
