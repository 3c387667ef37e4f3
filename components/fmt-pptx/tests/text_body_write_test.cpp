// Writing the text model as DrawingML: the exact forms of bodies, paragraphs, runs, breaks and
// fields, bullet margins, and what reads back.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"
#include "fmt_pptx/drawing/text_body.hpp"
#include "fmt_pptx/drawing/text_body_writer.hpp"
#include "fmt_pptx/link/part_links.hpp"
#include "fmt_pptx/link/pending.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::text::TextBody;
using model_prisk::text::TextParagraph;
using model_prisk::text::TextRun;
using xml_testing::cxml;
using xml_testing::xml_equal;
namespace drawing = fmt_pptx::drawing;

// Holds what the writer needs for hyperlinks. Members are initialised in the order of their
// declaration, and links is built from the other two, so it must stay last. Links that are written
// add to rels, where BodiesReadBack looks up the id.
struct Sink {
  fmt_ooxml::relationships::Relationships rels;
  std::map<std::string, std::string> link_map;
  // The function finds no number for a node, whichever it is asked for; the one link in these
  // tests goes to a web address and does not need it.
  fmt_pptx::link::PartLinks links{rels, [](model_prisk::NodeId) { return std::optional<std::uint32_t>(); }, "",
                                  link_map};
};

// The two empty values are the field and the hyperlink; a test that needs one of them sets it
// afterwards or builds the run itself.
TextRun text_run(std::string text, core_model::run::RunProperties props = {}) {
  return TextRun{props, std::move(text), std::nullopt, std::nullopt};
}

TextParagraph paragraph(std::vector<TextRun> runs, model_prisk::text::TextParagraphProps props = {}) {
  TextParagraph p;
  p.runs = std::move(runs);
  p.props = props;
  return p;
}

core_model::run::RunProperties bold() {
  core_model::run::RunProperties r;
  r.bold = true;
  return r;
}

TEST(TextBodyWrite, Paragraphs) {
  using model_prisk::text::AutoNumScheme;
  // The level decides the margins: at level 2 a character bullet is written with marL=1143000 and
  // indent=-228600, though the model holds neither number.
  model_prisk::text::TextParagraphProps char_bullet_2;
  char_bullet_2.bullet = std::string("-");
  char_bullet_2.level = 2;
  // Left at level 0, so no lvl is written, and numbering gets a wider hanging indent than a
  // character bullet, 342900.
  model_prisk::text::TextParagraphProps numbered_center;
  numbered_center.bullet = AutoNumScheme::ArabicParenR;
  numbered_center.alignment = model_prisk::text::Alignment::Center;
  core_model::run::RunProperties big;
  big.size = 6000;
  TextParagraph empty_big;
  // Has no runs at all; its size can be kept nowhere but on the end mark.
  empty_big.end_props = big;
  TextParagraph text_big = paragraph({text_run("x")});
  text_big.end_props = big;
  // Set, but without a written form: the run gets an a:rPr that is empty, whereas a run with no
  // properties gets none.
  core_model::run::RunProperties auto_color;
  auto_color.color = core_model::color::AutoColor{};
  struct Case {
    const char* what;
    TextParagraph paragraph;
    std::string expected;
  };
  // A run with empty text writes nothing, which leaves a bare a:p. A line feed cuts a run in two
  // around an a:br, and the break repeats the format, so "A\nB" in bold gives three elements with
  // b=1. CR LF counts as one break, not two. In a field tab and line feed are removed instead, so
  // "4\t\n" is written as 4, and its a:rPr is there even when empty.
  const std::vector<Case> cases{
      {"default properties and an empty run", paragraph({text_run("")}), "a:p"},
      {"an empty paragraph with its end mark's size", empty_big, "a:p/a:endParaRPr{sz=6000}"},
      {"the end mark after the runs", text_big, "a:p/(a:r/a:t\"x\",a:endParaRPr{sz=6000})"},
      {"a bold run with a line feed", paragraph({text_run("A\nB", bold())}),
       "a:p/(a:r/(a:rPr{b=1},a:t\"A\"),a:br/a:rPr{b=1},a:r/(a:rPr{b=1},a:t\"B\"))"},
      {"a plain run with CR LF", paragraph({text_run("A\r\nB")}), "a:p/(a:r/a:t\"A\",a:br,a:r/a:t\"B\")"},
      {"a character bullet at level 2", paragraph({text_run("x")}, char_bullet_2),
       "a:p/(a:pPr{marL=1143000,lvl=2,indent=-228600}/(a:buFont{typeface=Arial},a:buChar{char=-}),a:r/a:t\"x\")"},
      {"numbering at level 0, centred", paragraph({text_run("x")}, numbered_center),
       "a:p/(a:pPr{marL=342900,indent=-342900,algn=ctr}/(a:buFont{typeface=+mj-lt},a:buAutoNum{type=arabicParenR}),a:r/"
       "a:t\"x\")"},
      {"an automatic colour has no written form", paragraph({text_run("x", auto_color)}), "a:p/a:r/(a:rPr,a:t\"x\")"},
      {"a slide number field, text without controls",
       paragraph({TextRun{{}, "4\t\n", model_prisk::text::SlideNumberField{}, std::nullopt}}),
       "a:p/a:fld{id=\"{9D3A5A06-5E21-4C21-9D1E-4F8B8A0E2C3D}\",type=slidenum}/(a:rPr,a:t\"4\")"},
  };
  for (const auto& c : cases) {
    // A new one for each case, so relationships do not add up across cases.
    Sink sink;
    std::string body =
        fmt_pptx_testing::written([&](auto& out) { drawing::write_paragraph(out, c.paragraph, sink.links); });
    EXPECT_TRUE(xml_equal(body, cxml(c.expected))) << c.what;
  }
}

TEST(TextBodyWrite, DateFieldsShowTheInstalledText) {
  // The 3 appears in the file as datetime3 and is also the key under which the installed text is
  // looked up.
  TextParagraph p = paragraph({TextRun{{}, "stored", model_prisk::text::DateTimeField{3}, std::nullopt}});
  const std::string id = "a:fld{id=\"{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}\",type=datetime3}";
  Sink sink;
  {
    // The texts hold as long as the returned object lives. It needs a name: as a temporary it
    // would be gone at the end of this statement, before the paragraph is written.
    auto dates = drawing::use_date_texts({{3, "19 December 2026"}});
    std::string body = fmt_pptx_testing::written([&](auto& out) { drawing::write_paragraph(out, p, sink.links); });
    EXPECT_TRUE(xml_equal(body, cxml("a:p/" + id + "/(a:rPr,a:t\"19 December 2026\")")));
  }
  // The block has ended and with it the installed text, so the same paragraph is written with the
  // text stored in its run.
  std::string body = fmt_pptx_testing::written([&](auto& out) { drawing::write_paragraph(out, p, sink.links); });
  EXPECT_TRUE(xml_equal(body, cxml("a:p/" + id + "/(a:rPr,a:t\"stored\")")));
}

TEST(TextBodyWrite, BodyProperties) {
  using model_prisk::text::Autofit;
  struct Case {
    const char* what;
    model_prisk::text::BodyProps props;
    // With Yes the writer puts vert=eaVert although the properties themselves are horizontal, as
    // the second case shows.
    drawing::ForceEaVert ea_vert;
    std::string expected;
  };
  model_prisk::text::BodyProps one_column;
  one_column.column_spacing = 5000;
  model_prisk::text::BodyProps shrink;
  shrink.autofit = Autofit::Shrink;
  // Starts as a copy of shrink, so the autofit is Shrink here as well.
  model_prisk::text::BodyProps columns = shrink;
  columns.columns = 2;
  columns.column_spacing = 5000;
  columns.font_scale = 62500;
  columns.vert = model_prisk::text::TextDirection::Stacked;
  columns.wrap = false;
  // These attributes are written even when they have their default values, and so stand in all
  // four cases.
  const std::string insets = "lIns=91440,tIns=45720,rIns=91440,bIns=45720,rtlCol=0,anchor=t";
  // The spacing is written whenever it is set, but numCol only in the case with two columns.
  // Without an autofit the body says a:noAutofit. Shrinking at full scale gives a bare
  // a:normAutofit, and fontScale appears once the scale differs, here as 62500.
  const std::vector<Case> cases{
      {"one column keeps its spacing, which a read gives back", one_column, drawing::ForceEaVert::No,
       "a:bodyPr{wrap=square," + insets + ",spcCol=5000}/a:noAutofit"},
      {"forced East Asian text", one_column, drawing::ForceEaVert::Yes,
       "a:bodyPr{vert=eaVert,wrap=square," + insets + ",spcCol=5000}/a:noAutofit"},
      {"shrink at full scale", shrink, drawing::ForceEaVert::No, "a:bodyPr{wrap=square," + insets + "}/a:normAutofit"},
      {"two columns", columns, drawing::ForceEaVert::No,
       "a:bodyPr{vert=wordArtVert,wrap=none," + insets + ",numCol=2,spcCol=5000}/a:normAutofit{fontScale=62500}"},
  };
  for (const auto& c : cases) {
    std::string body =
        fmt_pptx_testing::written([&](auto& out) { drawing::write_body_pr_with(out, c.props, c.ea_vert); });
    EXPECT_TRUE(xml_equal(body, cxml(c.expected))) << c.what;
  }
}

TEST(TextBodyWrite, BodiesReadBack) {
  // A body without paragraphs still writes one empty a:p, because DrawingML requires at least one.
  TextBody empty;
  Sink sink;
  std::string written =
      fmt_pptx_testing::written([&](auto& out) { drawing::write_text_body(out, "p:txBody", empty, sink.links); });
  EXPECT_TRUE(xml_equal(
      written, cxml("p:txBody/(a:bodyPr{wrap=square,lIns=91440,tIns=45720,rIns=91440,bIns=45720,rtlCol=0,anchor=t}/"
                    "a:noAutofit,a:lstStyle,a:p)")));

  core_model::run::RunProperties rich;
  rich.size = 2400;
  // Set to false and not left unset, so the written form must keep the two apart.
  rich.italic = false;
  rich.underline = core_model::run::Underline::Wavy;
  rich.strike = true;
  rich.vertical_align = core_model::run::VerticalAlign::Superscript;
  rich.font = core_model::font::FontFace::named("Georgia");
  rich.color = core_model::color::Rgb{0x11, 0x22, 0x33};
  TextRun linked = text_run("link", bold());
  linked.hyperlink = model_prisk::link::Hyperlink{std::string("http://a"), "tip"};
  model_prisk::text::TextParagraphProps spaced;
  spaced.spacing_before = model_prisk::text::SpacingPercent{150000};
  spaced.line_spacing = model_prisk::text::SpacingPoints{1200};
  // An explicit absence of a bullet, which must not come back as an unset one.
  spaced.bullet = model_prisk::text::NoBullet{};
  spaced.level = 1;
  TextBody body;
  // The first run is written as A, a break and B, and the reader must join these again, while the
  // linked run stays apart. The last paragraph has no runs, so its format can survive only on the
  // end mark.
  body.paragraphs = {paragraph({text_run("A\nB", rich), linked}, spaced), paragraph({text_run("plain")}),
                     paragraph({})};
  body.paragraphs[2].end_props = rich;
  std::string bytes =
      fmt_pptx_testing::written([&](auto& out) { drawing::write_text_body(out, "p:txBody", body, sink.links); });
  auto parsed = xml::parse(bytes, "/x.xml");
  ASSERT_TRUE(parsed);
  fmt_pptx::warn::Warnings warnings;
  TextBody back = drawing::read_text_body(*parsed, {}, warnings);
  // The link comes back pending on the relationship the sink added.
  ASSERT_EQ(back.paragraphs.size(), 3u);
  // Two and not four: the pieces of "A\nB" have merged, and the link has kept its run separate.
  ASSERT_EQ(back.paragraphs[0].runs.size(), 2u);
  // The empty body written earlier through the same sink holds no link, so the first relationship
  // is the one for this link. The tooltip comes back with the run itself.
  EXPECT_EQ(back.paragraphs[0].runs[1].hyperlink,
            (model_prisk::link::Hyperlink{fmt_pptx::link::rel_pending(sink.rels.list().at(0).id), "tip"}));
  // Puts the original target back in place of the pending one, so that the comparison below can
  // cover everything else in the body.
  back.paragraphs[0].runs[1].hyperlink = linked.hyperlink;
  EXPECT_EQ(back, body);
  // Silence also means that the margins written for the paragraph at level 1 are the ones the
  // reader expects there.
  EXPECT_TRUE(fmt_pptx_testing::lines(warnings).empty());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
