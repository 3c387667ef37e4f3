// Placeholder indices on slides, placeholder types of masters and layouts, header and footer
// flags, and what the master and layout readers take from placeholder shapes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/master/placeholder_type.hpp"
#include "fmt_pptx/read/placeholder_idx.hpp"
#include "fmt_pptx/read/placeholder_shapes.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::master::TitleLayout;
using fmt_pptx_testing::el;
using model_prisk::layout::PlaceholderKind;
using model_prisk::shape::Shape;
using Kind = PlaceholderKind;
using Idx = std::optional<std::uint32_t>;

// Builds a layout whose placeholders have just a kind and an index, in the order given.
model_prisk::layout::Layout layout_of(std::vector<std::pair<Kind, std::uint32_t>> defs) {
  model_prisk::layout::Layout layout;
  for (auto [kind, idx] : defs) {
    model_prisk::layout::PlaceholderDef def;
    def.kind = kind;
    def.idx = idx;
    layout.placeholders.push_back(def);
  }
  return layout;
}

// Makes a slide shape with a role and an index, either of which may be missing. A missing index is
// what normalize_placeholder_idx tries to fill.
Shape placeholder(std::optional<Kind> kind, Idx idx) {
  Shape s;
  s.placeholder = kind;
  s.placeholder_idx = idx;
  return s;
}

TEST(PlaceholderIdx, FreeLayoutIndicesGoToIndexlessShapes) {
  struct Case {
    const char* what;
    std::vector<std::pair<Kind, std::uint32_t>> layout;
    std::vector<Shape> shapes;
    std::vector<Idx> after;
  };
  // An index is handed out once, in shape order, and one that a shape already holds is not free,
  // even if that shape comes later. Kinds need not be equal: a subtitle may take a body's index 1.
  // Date and footer are stricter, so the date does not take the body's 1 and only the footer gets
  // 11. An index of 0 is not passed on, as it means the same as having none.
  const std::vector<Case> cases{
      {"two bodies, one layout body: the first wins",
       {{Kind::Title, 0}, {Kind::Body, 1}},
       {placeholder(Kind::Body, {}), placeholder(Kind::Body, {})},
       {1, {}}},
      {"an explicit index is never given twice",
       {{Kind::Body, 1}},
       {placeholder(Kind::Body, {}), placeholder(Kind::Body, 1)},
       {{}, 1}},
      {"a layout index of 0 is no index", {{Kind::Title, 0}}, {placeholder(Kind::Title, {})}, {{}}},
      {"a compatible kind", {{Kind::Title, 0}, {Kind::Body, 1}}, {placeholder(Kind::Subtitle, {})}, {1}},
      {"a footer kind only finds its own kind",
       {{Kind::Body, 1}, {Kind::Footer, 11}},
       {placeholder(Kind::DateTime, {}), placeholder(Kind::Footer, {})},
       {{}, 11}},
      {"a shape without a role is left alone", {{Kind::Body, 1}}, {placeholder(std::nullopt, {})}, {{}}},
  };
  for (const auto& c : cases) {
    // The function changes the shapes in place while the cases are const, so each case works on a
    // copy.
    auto shapes = c.shapes;
    fmt_pptx::read::normalize_placeholder_idx(shapes, layout_of(c.layout));
    std::vector<Idx> after;
    for (const auto& s : shapes) after.push_back(s.placeholder_idx);
    EXPECT_EQ(after, c.after) << c.what;
  }
}

TEST(PlaceholderIdx, GroupMembersCountBeforeAnyIsFilled) {
  // The index-less body comes first, but the group after it already holds index 1.
  std::vector<Shape> shapes{placeholder(Kind::Body, {}),
                            Shape::group({placeholder(Kind::Body, 1), placeholder(Kind::Title, {})})};
  // Held indices have to be gathered from the whole tree, groups included, before the first one is
  // given out. A single pass in order would give 1 to the leading body and then meet it again
  // inside the group. The title within the group is filled as well and takes 5.
  fmt_pptx::read::normalize_placeholder_idx(shapes, layout_of({{Kind::Title, 5}, {Kind::Body, 1}}));
  const auto& members = std::get<model_prisk::shape::GroupShape>(shapes[1].kind).children;
  EXPECT_EQ(shapes[0].placeholder_idx, std::nullopt);
  EXPECT_EQ(members[0].placeholder_idx, Idx{1});
  EXPECT_EQ(members[1].placeholder_idx, Idx{5});
}

TEST(PlaceholderType, KindOfType) {
  struct Case {
    std::string type;
    std::optional<Kind> master, title_layout;
  };
  // The title layout setting changes only the two title types: both give Title without it and
  // CenteredTitle with it, whichever spelling the file uses. Types are matched with their exact
  // case, so "Title" is unknown. Unknown types and those without a kind here, such as hdr, give no
  // value and not a fallback to Body.
  const std::vector<Case> cases{
      {"title", Kind::Title, Kind::CenteredTitle},
      {"ctrTitle", Kind::Title, Kind::CenteredTitle},
      {"subTitle", Kind::Subtitle, Kind::Subtitle},
      {"obj", Kind::Body, Kind::Body},
      {"clipArt", Kind::Body, Kind::Body},
      {"pic", Kind::Picture, Kind::Picture},
      {"tbl", Kind::Table, Kind::Table},
      {"sldNum", Kind::SlideNumber, Kind::SlideNumber},
      {"dt", Kind::DateTime, Kind::DateTime},
      {"hdr", std::nullopt, std::nullopt},
      {"Title", std::nullopt, std::nullopt},
      {"sldImg", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fmt_pptx::master::kind_of_type(c.type, TitleLayout::No), c.master) << c.type;
    EXPECT_EQ(fmt_pptx::master::kind_of_type(c.type, TitleLayout::Yes), c.title_layout) << c.type;
  }
}

TEST(PlaceholderType, HfFlags) {
  using fmt_pptx::master::HfFlags;
  struct Case {
    const char* xml;
    HfFlags flags;
  };
  // Within an existing p:hf, a flag that is absent or unreadable, like ftr=x, counts as on; 0,
  // false and off turn it off.
  const std::vector<Case> cases{
      {"p:hf{ftr=0}", {true, false, true}},
      {"p:hf", {true, true, true}},
      {"p:hf{dt=false,ftr=x,sldNum=off}", {false, true, false}},
  };
  for (const auto& c : cases) {
    auto hf = el(c.xml);
    EXPECT_EQ(fmt_pptx::master::hf_flags(&hf), c.flags) << c.xml;
  }
  // No p:hf element at all is the opposite of an empty one: everything is off.
  EXPECT_EQ(fmt_pptx::master::hf_flags(nullptr), (HfFlags{false, false, false}));
}

TEST(PlaceholderShapes, PlaceholderElementsLeftOutWhateverTheirName) {
  // Each child tests one path to p:ph: a plain shape with and without it, a picture, a group whose
  // nv element is not its first child, and a connector with a second nv element. The tree's own
  // nvGrpSpPr is not a placeholder and stays in the list.
  auto tree =
      el("p:spTree/(p:nvGrpSpPr,p:sp/p:nvSpPr/p:nvPr/p:ph{type=title},p:sp/p:nvSpPr/p:nvPr,"
         "p:pic/p:nvPicPr/p:nvPr/p:ph,p:grpSp/(p:spPr,p:nvGrpSpPr/p:nvPr/p:ph),"
         "p:cxnSp/(p:nvCxnSpPr/p:cNvPr,p:nvSpPr/p:nvPr/p:ph))");
  std::vector<std::string> kept;
  for (const auto* node : fmt_pptx::read::without_placeholders(tree.elements())) kept.push_back(node->name);
  // The grpSp's first nv element holds a ph; the cxnSp's does not (only the first counts).
  EXPECT_EQ(kept, (std::vector<std::string>{"nvGrpSpPr", "sp", "cxnSp"}));
}

TEST(PlaceholderShapes, FirstRunSize) {
  struct Case {
    const char* xml;
    std::optional<std::uint32_t> size;
  };
  // The search runs in document order through runs, fields and the paragraph's end properties. A
  // run without a size is passed over, so the field's 1200 wins over the later 900. A size that
  // cannot be read ends the search: after sz=big the 1000 in the next paragraph is not used.
  const std::vector<Case> cases{
      {"p:txBody/a:p/(a:pPr,a:r/a:t\"x\",a:fld/a:rPr{sz=1200},a:r/a:rPr{sz=900})", 1200},
      {"p:txBody/a:p/(a:r/a:t\"x\",a:endParaRPr{sz=1400})", 1400},
      {"p:txBody/(a:bodyPr,a:p/a:r/a:rPr{sz=big},a:p/a:r/a:rPr{sz=1000})", std::nullopt},
      {"p:txBody/a:bodyPr", std::nullopt},
  };
  for (const auto& c : cases) {
    auto body = el(c.xml);
    EXPECT_EQ(fmt_pptx::read::first_run_size(&body), c.size) << c.xml;
  }
  // A shape without a text body is passed as null and simply has no size.
  EXPECT_EQ(fmt_pptx::read::first_run_size(nullptr), std::nullopt);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
