// Reading DrawingML text bodies: run merging, fields, body, paragraph and run properties, and
// the warnings for what the text model cannot hold.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/drawing/text_body.hpp"
#include "fmt_pptx/drawing/text_props.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::run::RunProperties;
using core_model::run::Underline;
using core_model::run::VerticalAlign;
using fmt_pptx_testing::el;
using fmt_pptx_testing::lines;
using model_prisk::text::BodyProps;
using model_prisk::text::TextParagraphProps;
namespace drawing = fmt_pptx::drawing;

// A run as the tests see it: its text, whether it is bold, and its field's type name.
struct SeenRun {
  std::string text;
  // Three states: a run whose a:rPr does not give b stays unset, which is not equal to false.
  std::optional<bool> bold;
  // Unset for an ordinary run, so a field with empty text can still be told from one.
  std::optional<std::string> field;
  bool operator==(const SeenRun&) const = default;
};

// The hyperlink is left out of the result. The case about links therefore sees them only through
// where the runs split.
std::vector<SeenRun> runs_of(const model_prisk::text::TextParagraph& p) {
  std::vector<SeenRun> out;
  for (const auto& r : p.runs)
    out.push_back({r.text, r.props.bold, r.field ? std::optional(r.field->ooxml_type()) : std::nullopt});
  return out;
}

TEST(TextBodyRead, RunsMergeWhenFormatAndLinkAgree) {
  struct Case {
    const char* what;
    std::string paragraph;  // children of a:p
    std::vector<SeenRun> runs;
    // Cases that omit this demand that no warning is raised.
    std::vector<std::string> warnings = {};
  };
  // Runs join when format and link agree, with a:br adding a line feed to the text: A, br, B gives
  // "A\nB". The empty bold run neither splits its neighbours nor appears itself, but an empty
  // field stays as a run. Content that is dropped does not split either: A and B around the
  // equation and a:x become "AB". Of that dropped or skipped content, a:endParaRPr and a:extLst
  // raise no warning.
  const std::vector<Case> cases{
      {"A, br, B with one format give one run", "a:r/a:t\"A\",a:br,a:r/a:t\"B\"", {{"A\nB", {}, {}}}},
      {"runs that differ only in lang merge",
       "a:r/(a:rPr{lang=en-US,b=1},a:t\"A\"),a:r/(a:rPr{lang=de-DE,b=1},a:t\"B\")",
       {{"AB", true, {}}}},
      {"runs that differ in b do not",
       "a:r/(a:rPr{b=1},a:t\"A\"),a:r/(a:rPr{b=0},a:t\"B\")",
       {{"A", true, {}}, {"B", false, {}}}},
      {"an empty run adds nothing", "a:r/a:t\"A\",a:r/(a:rPr{b=1},a:t),a:r/a:t\"B\"", {{"AB", {}, {}}}},
      {"a field stands alone, also empty",
       "a:r/a:t\"A\",a:fld{type=slidenum}/a:t\"3\",a:r/a:t\"B\",a:fld{type=datetime1}/a:t",
       {{"A", {}, {}}, {"3", {}, "slidenum"}, {"B", {}, {}}, {"", {}, "datetime1"}}},
      {"links split runs",
       "a:r/(a:rPr/a:hlinkClick{r:id=rId1},a:t\"A\"),a:r/(a:rPr/a:hlinkClick{r:id=rId2},a:t\"B\"),a:r/(a:rPr/"
       "a:hlinkClick{r:id=rId2},a:t\"C\")",
       {{"A", {}, {}}, {"BC", {}, {}}}},
      {"equations and unknown content are dropped",
       "a:r/a:t\"A\",mc:AlternateContent/mc:Choice/a14:m,a:endParaRPr{b=1},a:extLst,a:x/a:t\"gone\",a:r/a:t\"B\"",
       {{"AB", {}, {}}},
       {"equations and alternate text content dropped", "text content a:x dropped"}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    auto body =
        drawing::read_text_body(el("p:txBody/(a:bodyPr,a:lstStyle,a:p/(" + c.paragraph + "))"), BodyProps{}, warnings);
    // Stops the test here on failure, since the next line indexes the first paragraph.
    ASSERT_EQ(body.paragraphs.size(), 1u) << c.what;
    EXPECT_EQ(runs_of(body.paragraphs[0]), c.runs) << c.what;
    EXPECT_EQ(lines(warnings), c.warnings) << c.what;
  }
}

TEST(TextBodyRead, BodyLevelContent) {
  fmt_pptx::warn::Warnings warnings;
  // The base holds the properties that reading starts from; what a:bodyPr gives is laid over them.
  BodyProps base;
  base.anchor = model_prisk::text::Anchor::Bottom;
  // Two list styles with content stand in this body, yet the expected warning appears once and
  // without a count. The empty a:lstStyle in the test above raises none.
  auto body = drawing::read_text_body(
      el("p:txBody/(a:bodyPr{anchor=just,wrap=none},a:lstStyle/a:lvl1pPr,a:p,a:p/a:r/a:t\"x\",a:lstStyle/a:lvl2pPr)"),
      base, warnings);
  // The a:p without children counts as a paragraph of its own.
  EXPECT_EQ(body.paragraphs.size(), 2u);
  EXPECT_EQ(body.props.anchor, model_prisk::text::Anchor::Bottom);
  EXPECT_FALSE(body.props.wrap);
  EXPECT_EQ(lines(warnings),
            (std::vector<std::string>{"text anchor just read as top", "shape list styles (a:lstStyle) dropped"}));
  fmt_pptx::warn::Warnings none;
  // Without an a:p the reader adds no empty paragraph, so the caller gets an empty list.
  EXPECT_TRUE(drawing::read_text_body(el("p:txBody/a:bodyPr"), BodyProps{}, none).paragraphs.empty());
}

// The end mark's run properties are kept: an empty paragraph's line is drawn at their size.
TEST(TextBodyRead, TheEndMarkKeepsItsProperties) {
  struct Case {
    const char* what;
    std::string p;
    // The end mark is not counted as a run.
    std::size_t runs;
    std::optional<core_model::font::FontSize> size;
    std::optional<bool> bold;
  };
  // The end mark is read on its own: after a run of size 1200 it still gives 1800, and bold is set
  // on it though the run has none. The lang and dirty attributes are skipped in silence, so an end
  // mark with just a language leaves size and bold unset.
  const Case cases[] = {
      {"an empty paragraph", "a:p/a:endParaRPr{lang=en-US,sz=6000,dirty=0}", 0, 6000, std::nullopt},
      {"after a run", "a:p/(a:r/(a:rPr{sz=1200},a:t\"x\"),a:endParaRPr{sz=1800,b=1})", 1, 1800, true},
      {"only a language", "a:p/a:endParaRPr{lang=en-US}", 0, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    auto read = drawing::read_text_body(el("p:txBody/(a:bodyPr," + c.p + ")"), BodyProps{}, warnings);
    ASSERT_EQ(read.paragraphs.size(), 1u) << c.what;
    const auto& paragraph = read.paragraphs[0];
    EXPECT_EQ(paragraph.runs.size(), c.runs) << c.what;
    EXPECT_EQ(paragraph.end_props.size, c.size) << c.what;
    EXPECT_EQ(paragraph.end_props.bold, c.bold) << c.what;
    EXPECT_TRUE(lines(warnings).empty()) << c.what;
  }
}

// NUL and its kin, which only a malformed file holds and a save would lose, are dropped at open
// with a warning; tab, line feed and vertical tab stay.
TEST(TextBodyRead, ControlCharactersAFileCannotHoldAreDroppedAndSaidSo) {
  const std::vector<std::string> said{"control characters a file cannot hold (NUL and the like) dropped from text"};
  struct Case {
    std::string text;
    std::string kept;
    // Works as a switch: empty demands no warnings, anything else demands the line above with its
    // count.
    std::vector<std::string> warnings;
  };
  // The first literal is cut in two because a hexadecimal escape takes all the hex digits that
  // follow, so \x01cd in one piece would be a single escape. The carriage return is given as a
  // character reference, since an XML parser turns a literal one into a line feed before the
  // reader could see it.
  const Case cases[] = {
      {std::string("ab\x01"
                   "cd\x1f"),
       "abcd", said},
      {"a&#13;b", "ab", said},
      {"tab\tend", "tab\tend", {}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    // The same text goes into a run and into a field, so both paths are checked. It is pasted in
    // without escaping, which lets &#13; act as a reference; a case with a bare < would break the
    // markup.
    auto root =
        xml::parse("<p:txBody><a:bodyPr/><a:p><a:r><a:t>" + c.text + "</a:t></a:r><a:fld type=\"slidenum\"><a:t>" +
                       c.text + "</a:t></a:fld></a:p></p:txBody>",
                   "/x.xml");
    ASSERT_TRUE(root) << c.text;
    auto read = drawing::read_text_body(*root, BodyProps{}, warnings);
    ASSERT_EQ(read.paragraphs.size(), 1u);
    // The field does not merge with the run before it, so two runs are due.
    ASSERT_EQ(read.paragraphs[0].runs.size(), 2u) << c.text;
    EXPECT_EQ(read.paragraphs[0].runs[0].text, c.kept) << c.text;
    EXPECT_EQ(read.paragraphs[0].runs[1].text, c.kept) << c.text;
    // The count goes by pieces of text, not by characters: the first case has two control
    // characters in the run and two in the field, four in all, and the warning says (2x).
    EXPECT_EQ(lines(warnings), c.warnings.empty() ? c.warnings : std::vector<std::string>{said[0] + " (2x)"}) << c.text;
  }
}

// Gives default body properties with one change applied, so that an expected value names just what
// differs. The parameter is auto because the callers pass generic lambdas.
BodyProps body(auto&& change) {
  BodyProps p;
  change(p);
  return p;
}

TEST(TextBodyRead, BodyProperties) {
  using model_prisk::text::Autofit;
  using model_prisk::text::TextDirection;
  struct Case {
    std::string xml;
    BodyProps expected;
    std::vector<std::string> warnings = {};
  };
  // A column count of 0 becomes 1, and the negative spacing beside it leaves column_spacing at its
  // default.
  const std::vector<Case> cases{
      {"a:bodyPr{numCol=0,spcCol=-5}", body([](auto& p) { p.columns = 1; })},
      {"a:bodyPr{numCol=40,lIns=-3,bIns=x}", body([](auto& p) {
         // Too many columns are cut from 40 to 16. The inset of -3 is kept as it is, and bIns=x,
         // not being a number, leaves the default in place; none of this raises a warning.
         p.columns = 16;
         p.insets.left = -3;
       })},
      {"a:bodyPr/a:normAutofit{fontScale=62.5%}", body([](auto& p) {
         p.autofit = Autofit::Shrink;
         // The scale is counted in thousandths of a percent, so 62.5% is held as 62500.
         p.font_scale = 62500;
       })},
      {"a:bodyPr/a:normAutofit{fontScale=500,lnSpcReduction=20000}", body([](auto& p) {
         p.autofit = Autofit::Shrink;
         // The 500 has no percent sign and is taken as thousandths, that is 0.5%; it is raised to
         // 1000. The line reduction of 20000 passes unchanged.
         p.font_scale = 1000;
         p.line_reduction = 20000;
       })},
      {"a:bodyPr/a:normAutofit", body([](auto& p) { p.autofit = Autofit::Shrink; })},
      {"a:bodyPr{vert=eaVert,anchor=ctr}/a:spAutoFit", body([](auto& p) {
         // The East Asian vertical form reads as Rotate90 without a warning. A direction that is
         // not known, as in the case below, gives horizontal and is reported.
         p.vert = TextDirection::Rotate90;
         p.anchor = model_prisk::text::Anchor::Middle;
         p.autofit = Autofit::Resize;
       })},
      {"a:bodyPr{vert=sideways,rot=60000}/(a:prstTxWarp,a:scene3d,a:sp3d)",
       {},
       {"text direction sideways read as horizontal", "text rotation (a:bodyPr rot) dropped",
        "text warp (WordArt) dropped", "3-D text dropped (2x)"}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    BodyProps p;
    // Changes the properties in place; attributes that are absent leave what p already holds, here
    // the defaults.
    drawing::read_body_pr(el(c.xml), p, warnings);
    EXPECT_EQ(p, c.expected) << c.xml;
    EXPECT_EQ(lines(warnings), c.warnings) << c.xml;
  }
}

// Does for paragraph properties what body() does for body properties.
TextParagraphProps para(auto&& change) {
  TextParagraphProps p;
  change(p);
  return p;
}

TEST(TextBodyRead, ParagraphProperties) {
  using model_prisk::text::Alignment;
  using model_prisk::text::AutoNumScheme;
  using model_prisk::text::SpacingPercent;
  using model_prisk::text::SpacingPoints;
  struct Case {
    std::string xml;
    TextParagraphProps expected;
    std::vector<std::string> warnings = {};
  };
  // Where several bullet elements follow one another the last decides: a:buChar, a:buNone,
  // a:buBlip ends as the picture bullet, read as a plain bullet character. An a:buAutoNum without
  // a type means arabicPeriod, as does a scheme that the model lacks, the latter with a warning. A
  // startAt of 1 loses nothing and is passed over, while 3 is reported. A bullet font without a
  // bullet character, and a:defRPr, raise no warning.
  const std::vector<Case> cases{
      {"a:pPr{algn=dist,lvl=12,marL=457200}",
       para([](auto& p) {
         // Levels count from 0 and stop at 8, so lvl=12 is held at 8 without a warning. The marL
         // is not reported by read_ppr here; lost margins are checked through read_text_body in
         // the next test.
         p.alignment = Alignment::Justify;
         p.level = 8;
       }),
       {"paragraph alignment dist read as justified"}},
      {"a:pPr/a:buAutoNum", para([](auto& p) { p.bullet = AutoNumScheme::ArabicPeriod; })},
      {"a:pPr/a:buAutoNum{type=romanUcPeriod,startAt=1}",
       para([](auto& p) { p.bullet = AutoNumScheme::RomanUcPeriod; })},
      {"a:pPr/a:buAutoNum{type=circleNumDbPlain,startAt=3}",
       para([](auto& p) { p.bullet = AutoNumScheme::ArabicPeriod; }),
       {"numbering scheme circleNumDbPlain read as arabicPeriod", "numbered list start value (startAt) dropped"}},
      {"a:pPr/(a:buChar{char=-},a:buNone,a:buBlip)",
       para([](auto& p) { p.bullet = std::string("\u2022"); }),
       {"picture bullets read as \u2022"}},
      {"a:pPr/(a:spcBef/a:spcPct{val=150%},a:spcAft/a:spcPts{val=600},a:lnSpc/(a:spcPct,a:spcPts{val=1200}))",
       para([](auto& p) {
         // 150% is held as 150000, while points keep the number of the file. The line spacing has
         // an a:spcPct without a value before its a:spcPts, and the one with the value counts.
         p.spacing_before = SpacingPercent{150000};
         p.spacing_after = SpacingPoints{600};
         p.line_spacing = SpacingPoints{1200};
       })},
      {"a:pPr{rtl=1}/(a:tabLst/a:tab,a:buFont,a:defRPr,a:foo)",
       {},
       {"right-to-left paragraph direction dropped", "tab stops dropped", "paragraph property a:foo dropped"}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    EXPECT_EQ(drawing::read_ppr(el(c.xml), warnings), c.expected) << c.xml;
    EXPECT_EQ(lines(warnings), c.warnings) << c.xml;
  }
}

// Bullets of a symbol font read as the character its glyph shows; what else of a bullet, and a
// paragraph's own margins, the model cannot hold is named once.
TEST(TextBodyRead, SymbolFontBulletsAndWhatABulletLoses) {
  struct Case {
    std::string ppr;
    // The character expected as bullet; unset for numbering, for no bullet and where none is
    // given.
    std::optional<std::string> bullet;
    std::vector<std::string> warnings = {};
  };
  // Quotes both values, since a font name may hold a space and one of the characters is a closing
  // brace, which the notation uses itself.
  const auto sym = [](std::string_view font, std::string_view ch) {
    return "a:pPr/(a:buFont{typeface=\"" + std::string(font) + "\"},a:buChar{char=\"" + std::string(ch) + "\"})";
  };
  const std::vector<Case> cases{
      {sym("Wingdings", "l"), "\u25CF"},
      {sym("Wingdings", "\u00A7"), "\u25AA"},
      {sym("Wingdings", "\u00D8"), "\u27A2"},
      {sym("Wingdings", "v"), "\u2756"},
      {sym("Wingdings", "q"), "\u2751"},
      {sym("Wingdings", "n"), "\u25A0"},
      {sym("WINGDINGS", "\uF0FC"), "\u2713"},  // the slot shifted into the private use area
      {sym("Wingdings 2", "\uF098"), "\u25CF"},
      {sym("Wingdings 3", "}"), "\u25BA"},
      {sym("Symbol", "\u00B7"), "\u2022"},
      {sym("Wingdings", "A"), "A", {"bullet font Wingdings dropped"}},
      {sym("Courier New", "o"), "o", {"bullet font Courier New dropped"}},
      {sym("Arial", "\u2013"), "\u2013"},
      {"a:pPr/(a:buFont{typeface=+mj-lt},a:buAutoNum{type=arabicPeriod})", std::nullopt},
      {"a:pPr/(a:buFont{typeface=Wingdings},a:buNone)", std::nullopt},
      {"a:pPr/(a:buClr/a:srgbClr{val=FF0000},a:buSzPct{val=75000},a:buChar{char=x})",
       "x",
       {"bullet colors dropped", "bullet sizes dropped"}},
      {"a:pPr/(a:buClrTx,a:buSzPct{val=100%},a:buFontTx,a:buChar{char=x})", "x"},
      {"a:pPr/(a:buSzPts{val=1200},a:buChar{char=x})", "x", {"bullet sizes dropped"}},
      // The margins written follow from the bullet and the level: others are lost.
      {"a:pPr{marL=0,indent=0}/a:buNone", std::nullopt, {"paragraph indents dropped"}},
      {"a:pPr{marL=685800,lvl=2,indent=-228600}/a:buChar{char=x}", "x", {"paragraph indents dropped"}},
      {"a:pPr{marL=1143000,lvl=2,indent=-228600}/a:buChar{char=x}", "x"},
  };
  // The last three cases turn on margins. For a character bullet at level 2 the writer gives
  // marL=1143000 and indent=-228600, so that pair is read without a word. With 685800 at the same
  // level, saving would change the margin, and the reader says so.
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    const auto body = drawing::read_text_body(el("p:txBody/(a:bodyPr,a:p/(" + c.ppr + ",a:r/a:t\"A\"))"), {}, warnings);
    ASSERT_EQ(body.paragraphs.size(), 1u) << c.ppr;
    const auto& bullet = body.paragraphs[0].props.bullet;
    // Two steps, because the bullet may be unset and, if set, may hold something other than text;
    // get_if then gives null. The bullet is dereferenced only when it is set.
    const auto* text = bullet ? std::get_if<std::string>(&*bullet) : nullptr;
    EXPECT_EQ(text ? std::optional(*text) : std::nullopt, c.bullet) << c.ppr;
    EXPECT_EQ(lines(warnings), c.warnings) << c.ppr;
  }
}

// Does for run properties what body() does for body properties.
RunProperties run(auto&& change) {
  RunProperties r;
  change(r);
  return r;
}

TEST(TextBodyRead, RunProperties) {
  using core_model::font::FontFace;
  using core_model::font::ThemeFontSlot;
  struct Case {
    std::string xml;
    RunProperties expected;
    std::vector<std::string> warnings = {};
  };
  const std::vector<Case> cases{
      {"a:rPr{u=dotDotDashHeavy,strike=dblStrike,baseline=-25000,sz=1800,lang=fr-FR}", run([](auto& r) {
         // The model has fewer underlines than the file, so dotDotDashHeavy becomes Dashed. A
         // double strike becomes a plain one, and a negative baseline means subscript whatever its
         // amount. None of these raises a warning, nor does the language.
         r.underline = Underline::Dashed;
         r.strike = true;
         r.vertical_align = VerticalAlign::Subscript;
         r.size = 1800;
       })},
      {"a:rPr{u=heavy,strike=noStrike,baseline=0}/a:latin{typeface=+mn-ea}", run([](auto& r) {
         r.underline = Underline::Single;
         // An explicit noStrike gives false and baseline=0 gives Baseline; neither is the same as
         // leaving the property unset.
         r.strike = false;
         r.vertical_align = VerticalAlign::Baseline;
         r.font = FontFace::theme(ThemeFontSlot::MinorEastAsian);
       })},
      {"a:rPr{u=wavyDbl}/(a:latin{typeface=},a:ea{typeface=X},a:cs{typeface=+mn-cs})", run([](auto& r) {
         // The empty typeface of a:latin leaves the main font unset. Names that begin with a plus
         // sign are slots of the theme, others are fonts by name.
         r.underline = Underline::Wavy;
         r.east_asian_font = FontFace::named("X");
         r.complex_script_font = FontFace::theme(ThemeFontSlot::MinorComplexScript);
       })},
      {"a:rPr{cap=all,spc=100}/(a:noFill,a:ln,a:effectLst/a:glow,a:hlinkMouseOver,a:pattFill)",
       {},
       {"capitalization (cap) dropped", "character spacing (spc) dropped",
        "invisible text (a:noFill) read as normal text", "text outline dropped", "text effects dropped",
        "mouse-over hyperlinks dropped", "run property a:pattFill dropped"}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    EXPECT_EQ(drawing::read_rpr(el(c.xml), warnings), c.expected) << c.xml;
    EXPECT_EQ(lines(warnings), c.warnings) << c.xml;
  }
  fmt_pptx::warn::Warnings warnings;
  // The gradient gives the text the color of its first stop and is reported; the highlight is read
  // beside it without a warning.
  auto colored = drawing::read_rpr(
      el("a:rPr/(a:gradFill/a:gsLst/a:gs/a:srgbClr{val=00FF00},a:highlight/a:srgbClr{val=FFFF00})"), warnings);
  EXPECT_TRUE(colored.color && colored.highlight);
  EXPECT_EQ(lines(warnings), std::vector<std::string>{"gradient text fill read as its first color"});
  fmt_pptx::warn::Warnings stopless;
  // With no stop to take a color from, the text color stays unset and a different warning says
  // that the fill was lost.
  EXPECT_FALSE(drawing::read_rpr(el("a:rPr/a:gradFill/a:lin{ang=0}"), stopless).color);
  EXPECT_EQ(lines(stopless), std::vector<std::string>{"gradient text fill without color stops dropped"});
}

TEST(TextBodyRead, Percentages) {
  struct Case {
    const char* text;
    // Unset where the text is not a number in the accepted form.
    std::optional<std::uint32_t> value;
  };
  // With a percent sign the number is multiplied by 1000, so 62.5% gives 62500; without one it is
  // already in thousandths, so 90000 stays. Spaces around the number and the sign are accepted.
  // Negative values become 0, and 99999999999 is held at 4294967295, the largest 32-bit value,
  // instead of wrapping round. An exponent, a lone percent sign and empty text give no value.
  for (auto c : std::vector<Case>{{"62.5%", 62500},
                                  {" 150 % ", 150000},
                                  {"-5%", 0},
                                  {"90000", 90000},
                                  {"+7", 7},
                                  {"-7", 0},
                                  {"99999999999", 4294967295u},
                                  {"1e3", std::nullopt},
                                  {"%", std::nullopt},
                                  {"", std::nullopt}})
    EXPECT_EQ(drawing::parse_percent(c.text), c.value) << c.text;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
