// One placeholder shape of a master or layout read into its definition, with the text of a header
// or footer placeholder and a custom prompt.
#include "fmt_pptx/read/placeholder_def.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/master/placeholder_type.hpp"
#include "fmt_pptx/read/placeholder_idx.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::read::PlaceholderBase;
using fmt_pptx::read::ReadPlaceholder;
using fmt_pptx_testing::el;
using model_prisk::layout::PlaceholderKind;
using Kind = PlaceholderKind;

// Parses one shape written in the fixture's short notation, finds its p:ph and hands both to
// read_placeholder. When ph_of finds none, the expectation records a failure and a default
// ReadPlaceholder comes back, so the calling test carries on without dereferencing null. The
// warnings collected in w are dropped here; a test that needs them has to call read_placeholder
// itself, as the one on warning order does.
ReadPlaceholder read(const std::string& shape_xml, Kind kind, const PlaceholderBase& base = {}) {
  fmt_pptx::warn::Warnings w;
  auto shape = el(shape_xml);
  const auto* ph = fmt_pptx::master::ph_of(shape);
  EXPECT_NE(ph, nullptr) << shape_xml;
  return ph ? fmt_pptx::read::read_placeholder(shape, *ph, kind, base, w) : ReadPlaceholder{};
}

// Puts ph at the path read expects and adds rest as a sibling of p:nvSpPr: sp("p:ph", "p:spPr")
// gives "p:sp/(p:nvSpPr/p:nvPr/p:ph,p:spPr)". An empty rest must not leave a comma behind, hence
// the check.
std::string sp(const std::string& ph, const std::string& rest = "") {
  return "p:sp/(p:nvSpPr/p:nvPr/" + ph + (rest.empty() ? "" : "," + rest) + ")";
}

TEST(PlaceholderDef, AttributesOfPh) {
  struct Case {
    std::string xml;
    std::uint32_t idx;
    bool text_only, vertical;
  };
  // An idx that is missing or not a number reads as 0, and only an explicit type=body sets
  // text_only. Either source is enough for vertical: orient=vert stays vertical under a bodyPr
  // with vert=horz, and vert=eaVert makes an orient=horz placeholder vertical.
  const std::vector<Case> cases{
      {sp("p:ph"), 0, false, false},
      {sp("p:ph{type=body,idx=13}"), 13, true, false},
      {sp("p:ph{type=obj,idx=x}"), 0, false, false},
      {sp("p:ph{orient=vert}"), 0, false, true},
      {sp("p:ph{orient=vert}", "p:txBody/a:bodyPr{vert=horz}"), 0, false, true},
      {sp("p:ph{orient=horz}", "p:txBody/a:bodyPr{vert=eaVert}"), 0, false, true},
  };
  for (const auto& c : cases) {
    auto def = read(c.xml, Kind::Body).def;
    EXPECT_EQ(def.idx, c.idx) << c.xml;
    EXPECT_EQ(def.text_only, c.text_only) << c.xml;
    EXPECT_EQ(def.vertical, c.vertical) << c.xml;
  }
}

TEST(PlaceholderDef, Frame) {
  struct Case {
    std::string xfrm;
    model_prisk::shape::Transform frame;
  };
  // Rotations are in 60000ths of a degree and are brought into the range from 0 up to, but not
  // including, 360. So -5400000 is -90 degrees and reads as 270, while 21600000 is a full turn and
  // reads as 0.
  const std::vector<Case> cases{
      {"a:xfrm{rot=-5400000,flipV=1}/(a:off{x=10,y=20},a:ext{cx=300,cy=400})", {10, 20, 300, 400, 270, false, true}},
      {"a:xfrm{rot=21600000}/(a:off{x=1,y=2},a:ext{cx=3,cy=4})", {1, 2, 3, 4, 0, false, false}},
  };
  for (const auto& c : cases) {
    auto placeholder = read(sp("p:ph{type=title}", "p:spPr/" + c.xfrm), Kind::Title);
    EXPECT_TRUE(placeholder.has_frame) << c.xfrm;
    EXPECT_EQ(placeholder.def.transform, c.frame) << c.xfrm;
    // Negative zero compares equal to zero, so the comparison above would let -0.0 through; only
    // the sign bit shows it.
    EXPECT_FALSE(std::signbit(placeholder.def.transform.rotation_deg)) << c.xfrm;
  }
  // With an empty p:spPr the transform stays at its defaults, and has_frame is what tells such a
  // placeholder from one whose frame was given.
  auto frameless = read(sp("p:ph{type=title}", "p:spPr"), Kind::Title);
  EXPECT_FALSE(frameless.has_frame);
  EXPECT_EQ(frameless.def.transform, model_prisk::shape::Transform{});
}

TEST(PlaceholderDef, FormattingOverTheBase) {
  // Each base value stands for something inherited. Bold and the left inset are set by none of the
  // shapes below, so they must come through unchanged; size and alignment are the ones a shape may
  // replace.
  PlaceholderBase base;
  base.run.bold = true;
  base.run.size = 1800;
  base.paragraph.alignment = model_prisk::text::Alignment::Left;
  base.body.insets.left = 7;
  struct Case {
    std::string what, xml;
    Kind kind;
    std::optional<std::uint32_t> size;
  };
  // The two bodies differ only in the list style. Both have a run of size 1200, but own_size also
  // gives level 1 a size of 1000, which shows which of the two sources is preferred.
  const std::string first_run = "p:txBody/(a:lstStyle/a:lvl1pPr{algn=ctr},a:p/a:r/(a:rPr{sz=1200},a:t\"d\"))";
  const std::string own_size = "p:txBody/(a:lstStyle/a:lvl1pPr/a:defRPr{sz=1000},a:p/a:r/(a:rPr{sz=1200},a:t\"d\"))";
  // For a date the order is list style, then first run, then base: 1000 when the list style has a
  // size, otherwise 1200 from the run. A body placeholder does not look at its runs, so it stays
  // at the base's 1800.
  const std::vector<Case> cases{
      {"a date takes its first run's size", sp("p:ph{type=dt}", first_run), Kind::DateTime, 1200},
      {"its list style's size wins", sp("p:ph{type=dt}", own_size), Kind::DateTime, 1000},
      {"a body keeps the base size", sp("p:ph", first_run), Kind::Body, 1800},
  };
  for (const auto& c : cases) {
    auto def = read(c.xml, c.kind, base).def;
    EXPECT_EQ(def.run_defaults.size, c.size) << c.what;
    EXPECT_EQ(def.run_defaults.bold, true) << c.what;
    EXPECT_EQ(def.body_defaults.insets.left, 7) << c.what;
  }
  // The list style's centred level 1 replaces the base's left alignment, also for a body, whose
  // run size was passed over.
  auto def = read(sp("p:ph", first_run), Kind::Body, base).def;
  EXPECT_EQ(def.paragraph_defaults.alignment, model_prisk::text::Alignment::Center);
}

TEST(PlaceholderDef, HeaderFooterTexts) {
  using model_prisk::text::TextField;
  struct Case {
    std::string what, xml;
    Kind kind;
    std::optional<fmt_pptx::read::TextAndField> text;
  };
  // A field hands over its kind and not the text stored in it: neither "‹#›" nor the "x" of
  // datetime1 reaches the content. Text and field are kept side by side, so "May " and "2026" join
  // to "May 2026" next to DateTimeField{1}. A slide number without a text body still gives an
  // empty value, whereas a body placeholder gives no value at all.
  const std::vector<Case> cases{
      {"a footer whose only run is a field", sp("p:ph{type=ftr}", "p:txBody/a:p/a:fld{type=slidenum}/a:t\"‹#›\""),
       Kind::Footer, fmt_pptx::read::TextAndField{"", TextField{model_prisk::text::SlideNumberField{}}}},
      {"paragraphs joined with nothing between them",
       sp("p:ph{type=dt}", "p:txBody/(a:p/a:r/a:t\"May \",a:p/(a:r/a:t\"2026\",a:fld{type=datetime1}/a:t\"x\"))"),
       Kind::DateTime, fmt_pptx::read::TextAndField{"May 2026", TextField{model_prisk::text::DateTimeField{1}}}},
      {"no body", sp("p:ph{type=sldNum}"), Kind::SlideNumber, fmt_pptx::read::TextAndField{}},
      {"a body placeholder hands over no text", sp("p:ph", "p:txBody/a:p/a:r/a:t\"x\""), Kind::Body, std::nullopt},
  };
  for (const auto& c : cases) {
    auto text = read(c.xml, c.kind).text;
    // This has to stop the test on a mismatch, because the lines below dereference both optionals
    // once the read one is known to hold a value.
    ASSERT_EQ(text.has_value(), c.text.has_value()) << c.what;
    if (!text) continue;
    EXPECT_EQ(text->kind, c.kind) << c.what;
    EXPECT_EQ(text->content, *c.text) << c.what;
  }
}

TEST(PlaceholderDef, CustomPrompt) {
  struct Case {
    std::string xml;
    std::optional<std::string> prompt;
  };
  // Runs of one paragraph join directly and paragraphs join with a line feed, without run
  // formatting such as bold. The flag counts when it is 1 or true, not when it is yes. With the
  // flag set, a missing text body gives no prompt, but a body without paragraphs gives an empty
  // one.
  const std::vector<Case> cases{
      {sp("p:ph{hasCustomPrompt=1}",
          "p:txBody/(a:p/(a:r/a:t\"Click \",a:r/(a:rPr{b=1},a:t\"here\")),a:p/a:r/a:t\"to add\")"),
       "Click here\nto add"},
      {sp("p:ph", "p:txBody/a:p/a:r/a:t\"Title\""), std::nullopt},
      {sp("p:ph{hasCustomPrompt=yes}", "p:txBody/a:p/a:r/a:t\"Title\""), std::nullopt},
      {sp("p:ph{hasCustomPrompt=true}"), std::nullopt},
      {sp("p:ph{hasCustomPrompt=true}", "p:txBody/a:bodyPr"), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.xml, Kind::Body).def.prompt, c.prompt) << c.xml;
}

TEST(PlaceholderDef, WarningsOfListStyleThenBodyThenLevels) {
  // The XML order differs on purpose from the order expected below: bodyPr stands before the list
  // style, and level 2 before level 1. The reader takes level 1 first, then the body properties,
  // then the deeper levels.
  auto shape = el(sp("p:ph",
                     "p:txBody/(a:bodyPr{anchor=mid},a:lstStyle/(a:lvl2pPr{algn=two},a:lvl1pPr{algn=one}),"
                     "a:p/a:r/(a:rPr{cap=all},a:t\"x\"))"));
  fmt_pptx::warn::Warnings w;
  fmt_pptx::read::read_placeholder(shape, *fmt_pptx::master::ph_of(shape), Kind::Body, {}, w);
  std::vector<std::string> seen;
  // Finishing consumes the collector, so w must not be used after this line.
  auto finished = std::move(w).finish();
  for (auto& record : finished.records) seen.push_back(record.code + " " + record.params["value"]);
  // The body's own runs are not read here, so their capitals are not reported.
  EXPECT_EQ(seen, (std::vector<std::string>{"pptx.paragraph.alignment one", "pptx.text.anchor mid",
                                            "pptx.paragraph.alignment two"}));
}

// Joins the two halves: definitions read from layout shapes supply the indices that
// normalize_placeholder_idx then gives to slide shapes.
TEST(PlaceholderDef, SlideBodiesFindTheLayoutsIndex) {
  model_prisk::layout::Layout layout;
  for (const char* xml : {"p:sp/p:nvSpPr/p:nvPr/p:ph{type=title}", "p:sp/p:nvSpPr/p:nvPr/p:ph{idx=1}"}) {
    auto shape = el(xml);
    fmt_pptx::warn::Warnings w;
    // A p:ph without a type counts as obj, which maps to the Body kind. The second layout shape
    // therefore becomes the body with index 1 that the slide shapes look for.
    auto kind = fmt_pptx::master::kind_of_type(fmt_pptx::master::ph_of(shape)->attr("type").value_or("obj"),
                                               fmt_pptx::master::TitleLayout::No);
    layout.placeholders.push_back(
        fmt_pptx::read::read_placeholder(shape, *fmt_pptx::master::ph_of(shape), *kind, {}, w).def);
  }
  std::vector<model_prisk::shape::Shape> shapes(2);
  // Both slide shapes are bodies without an index, but the layout has a single body. The first
  // shape takes index 1 and the second stays without one.
  for (auto& s : shapes) s.placeholder = Kind::Body;
  fmt_pptx::read::normalize_placeholder_idx(shapes, layout);
  EXPECT_EQ(shapes[0].placeholder_idx, std::optional<std::uint32_t>{1});
  EXPECT_EQ(shapes[1].placeholder_idx, std::nullopt);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
