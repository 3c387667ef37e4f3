// The context every shape reader shares: coordinate frames, rotations, style references, the
// non-visual properties, placeholder references and inherited placeholder frames.
#include "fmt_pptx/read/shape_context.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/read/child_frame.hpp"
#include "fmt_pptx/read/style_refs.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::drawing::Xfrm;
using fmt_pptx::read::ChildFrame;
using fmt_pptx_testing::el;
using fmt_pptx_testing::lines;
using model_prisk::layout::PlaceholderKind;
using model_prisk::shape::Transform;
namespace read = fmt_pptx::read;

// An xfrm without rotation, flips or child frame.
Xfrm plain(std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy) {
  return Xfrm{x, y, cx, cy, 0, false, false, std::nullopt, std::nullopt};
}

Transform box(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, double rot = 0) {
  Transform t;
  t.x = x, t.y = y, t.w = w, t.h = h, t.rotation_deg = rot;
  return t;
}

TEST(ChildFrame, GroupChildrenAreRelativeToTheGroup) {
  struct Case {
    const char* what;
    Xfrm group, child;
    Transform group_box, child_box;
  };
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  const std::vector<Case> cases{
      {"chOff (0, 0), chExt (4000, 4000) halves the child",
       Xfrm{1000, 1000, 2000, 2000, 0, false, false, std::pair{0, 0}, std::pair{4000, 4000}},
       plain(2000, 0, 4000, 2000), box(1000, 1000, 2000, 2000), box(1000, 0, 2000, 1000)},
      {"without a child frame, off and ext stand for it", plain(500, 500, 100, 100), plain(600, 550, 50, 10),
       box(500, 500, 100, 100), box(100, 50, 50, 10)},
      {"a chExt cx of 0 keeps that axis unscaled",
       Xfrm{0, 0, 100, 100, 0, false, false, std::pair{0, 0}, std::pair{0, 50}}, plain(10, 10, 10, 10),
       box(0, 0, 100, 100), box(10, 20, 10, 20)},
      {"positions beyond the range saturate",
       Xfrm{0, 0, 100, 100, 0, false, false, std::pair{-kMax, 0}, std::pair{1, 100}}, plain(kMax, 0, kMax, 1),
       box(0, 0, 100, 100), box(kMax, 0, kMax, 1)},
  };
  for (const auto& c : cases) {
    Transform group = ChildFrame{}.map(c.group);
    EXPECT_EQ(group, c.group_box) << c.what;
    EXPECT_EQ(ChildFrame::of_group(c.group, group).map(c.child), c.child_box) << c.what;
  }
}

TEST(ChildFrame, RotationsLieInAFullTurn) {
  struct Case {
    std::int64_t rot;
    double degrees;
  };
  for (auto c : std::vector<Case>{
           {-5400000, 270}, {21600000, 0}, {5400000, 90}, {-21600000, 0}, {45000000, 30}, {-1, 360 - 1 / 60000.0}}) {
    double d = read::rotation_of(c.rot);
    EXPECT_DOUBLE_EQ(d, c.degrees) << c.rot;
    EXPECT_FALSE(std::signbit(d)) << c.rot;
  }
}

TEST(StyleRefs, ReadStyle) {
  struct Case {
    const char* xml;
    bool fill, text;
    std::optional<std::int64_t> line_width;
    std::uint8_t effect;
  };
  const std::vector<Case> cases{
      {"p:style/(a:lnRef{idx=7}/a:schemeClr{val=accent1},a:fillRef{idx=0}/a:schemeClr{val=accent1},"
       "a:effectRef{idx=9},a:fontRef{idx=minor}/a:schemeClr{val=lt1})",
       false, true, 19050, 3},
      {"p:style/(a:lnRef{idx=1}/a:srgbClr{val=FF0000},a:fillRef{idx=1}/a:schemeClr{val=accent2},a:effectRef{idx=-2})",
       true, false, 6350, 0},
      {"p:style/(a:lnRef{idx=2}/a:srgbClr{val=FF0000},a:effectRef{idx=2},a:fontRef)", false, false, 12700, 2},
      {"p:style/(a:lnRef{idx=0}/a:srgbClr{val=FF0000},a:fillRef{idx=x}/a:srgbClr{val=FF0000})", false, false,
       std::nullopt, 0},
      {"p:style/a:lnRef{idx=3}", false, false, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    auto style = el(c.xml);
    auto refs = read::read_style(&style, warnings);
    EXPECT_EQ(refs.fill.has_value(), c.fill) << c.xml;
    EXPECT_EQ(refs.text.has_value(), c.text) << c.xml;
    EXPECT_EQ(refs.line ? std::optional(refs.line->width) : std::nullopt, c.line_width) << c.xml;
    if (refs.line) {
      EXPECT_TRUE(std::holds_alternative<core_model::color::Color>(refs.line->fill)) << c.xml;
    }
    EXPECT_EQ(refs.effect, c.effect) << c.xml;
  }
  fmt_pptx::warn::Warnings warnings;
  EXPECT_EQ(read::read_style(nullptr, warnings), read::StyleRefs{});
}

TEST(ShapeContext, NonVisualProperties) {
  auto sp =
      el("p:sp/(p:nvSpPr/(p:cNvPr{id=7,name=Box 1,descr=A "
         "box,hidden=1}/(a:hlinkClick{action=ppaction://hlinkshowjump?jump=endshow},"
         "a:hlinkMouseOver{r:id=rId2}),p:cNvSpPr/a:spLocks{noChangeAspect=1},p:nvPr),p:spPr)");
  EXPECT_EQ(read::read_non_visual(sp, "nvSpPr"), (read::NonVisual{7, "Box 1", "A box"}));
  EXPECT_EQ(read::read_non_visual(sp, "nvPicPr"), (read::NonVisual{7, "", "A box"}));
  fmt_pptx::warn::Warnings warnings;
  auto shape = read::with_action({}, sp, warnings);
  EXPECT_TRUE(shape.hidden);
  EXPECT_TRUE(shape.lock_aspect);
  ASSERT_TRUE(shape.click_action);
  EXPECT_EQ(shape.click_action->target, model_prisk::link::LinkTarget{model_prisk::link::EndShow{}});
  EXPECT_EQ(lines(warnings), std::vector<std::string>{"mouse-over actions dropped"});

  struct Case {
    const char* xml;
    read::NonVisual nv;
    bool lock;
  };
  const std::vector<Case> cases{
      {"p:pic", {}, false},
      {"p:pic/(p:nvPicPr/(p:cNvPr{id=x,name=P},p:cNvPicPr/a:picLocks{noChangeAspect=1}))",
       {0, "P", std::nullopt},
       true},
      // Only the first cNv…Pr counts, and in it only a …Locks element.
      {"p:pic/p:nvPicPr/(p:cNvPr{id=4294967295},p:cNvPicPr/a:extLst{noChangeAspect=1},p:cNvSpPr/"
       "a:spLocks{noChangeAspect=1})",
       {4294967295u, "", std::nullopt},
       false},
  };
  for (const auto& c : cases) {
    auto element = el(c.xml);
    EXPECT_EQ(read::read_non_visual(element, "nvPicPr"), c.nv) << c.xml;
    fmt_pptx::warn::Warnings quiet;
    auto s = read::with_action({}, element, quiet);
    EXPECT_EQ(s.lock_aspect, c.lock) << c.xml;
    EXPECT_FALSE(s.hidden) << c.xml;
    EXPECT_TRUE(lines(quiet).empty()) << c.xml;
  }
}

model_prisk::layout::PlaceholderDef def(PlaceholderKind kind, std::uint32_t idx, Transform t) {
  model_prisk::layout::PlaceholderDef d;
  d.kind = kind;
  d.idx = idx;
  d.transform = t;
  return d;
}

TEST(ShapeContext, PlaceholderReferences) {
  auto part = *fmt_ooxml::part_name::PartName::create("/ppt/slides/slide1.xml");
  auto title_ctx = read::SlideCtx::for_part(part);
  title_ctx.layout.kind = model_prisk::layout::BuiltinLayout::Title;
  auto other_ctx = read::SlideCtx::for_part(part);
  struct Case {
    const char* ph;
    const read::SlideCtx* ctx;
    read::PlaceholderOf of;
    std::optional<PlaceholderKind> kind;
    std::optional<std::uint32_t> idx;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"p:ph{type=ctrTitle}", &other_ctx, read::PlaceholderOf::Sp, PlaceholderKind::Title, std::nullopt, {}},
      {"p:ph{type=title}", &title_ctx, read::PlaceholderOf::Sp, PlaceholderKind::CenteredTitle, std::nullopt, {}},
      {"p:ph{idx=0}", &other_ctx, read::PlaceholderOf::Sp, PlaceholderKind::Body, std::nullopt, {}},
      {"p:ph{type=pic,idx=13}", &other_ctx, read::PlaceholderOf::Pic, PlaceholderKind::Picture, 13, {}},
      {"p:ph{type=hdr,idx=2}",
       &other_ctx,
       read::PlaceholderOf::Sp,
       std::nullopt,
       std::nullopt,
       {"placeholder type hdr read as a plain text box"}},
      {"p:ph{type=hdr}", &other_ctx, read::PlaceholderOf::Pic, std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    auto ref =
        read::placeholder_ref(el(std::string("p:sp/p:nvSpPr/(p:cNvPr,p:nvPr/") + c.ph + ")"), *c.ctx, c.of, warnings);
    ASSERT_TRUE(ref) << c.ph;
    EXPECT_NE(ref->ph, nullptr) << c.ph;
    EXPECT_EQ(ref->kind, c.kind) << c.ph;
    EXPECT_EQ(ref->idx, c.idx) << c.ph;
    EXPECT_EQ(lines(warnings), c.warnings) << c.ph;
  }
  fmt_pptx::warn::Warnings warnings;
  EXPECT_FALSE(read::placeholder_ref(el("p:sp/p:nvSpPr/p:nvPr"), other_ctx, read::PlaceholderOf::Sp, warnings));
}

TEST(ShapeContext, InheritedFrames) {
  auto presentation = model_prisk::presentation::Presentation::empty(12192000, 6858000);
  const Transform master_body = presentation.master.placeholder_for(PlaceholderKind::Body)->transform;
  auto ctx = read::SlideCtx::for_part(*fmt_ooxml::part_name::PartName::create("/ppt/slides/slide1.xml"));
  ctx.layout.placeholders = {def(PlaceholderKind::Body, 0, box(1, 1, 1, 1)),
                             def(PlaceholderKind::Body, 2, box(2, 2, 2, 2))};
  auto with_own = ctx;
  with_own.own_layout = model_prisk::layout::Layout{};
  with_own.own_layout->placeholders = {def(PlaceholderKind::Body, 2, box(3, 3, 3, 3))};
  auto bare = read::SlideCtx::for_part(ctx.part);
  bare.layout.placeholders = {def(PlaceholderKind::Footer, 11, box(4, 4, 4, 4))};
  struct Case {
    const char* ph;
    std::optional<PlaceholderKind> kind;
    const read::SlideCtx* ctx;
    std::optional<Transform> frame;
  };
  const std::vector<Case> cases{
      {"p:ph{idx=2}", std::nullopt, &ctx, box(2, 2, 2, 2)},
      {"p:ph{idx=0}", std::nullopt, &ctx, box(1, 1, 1, 1)},
      {"p:ph{idx=2}", std::nullopt, &with_own, box(3, 3, 3, 3)},
      {"p:ph{idx=2}", PlaceholderKind::Body, &bare, master_body},
      {"p:ph{type=hdr}", std::nullopt, &ctx, std::nullopt},
      {"p:ph{type=sldImg}", PlaceholderKind::Footer, &bare, box(4, 4, 4, 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(read::inherited_xfrm(presentation, el(c.ph), c.kind, *c.ctx), c.frame) << c.ph;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
