// Placeholder definitions written as the p:sp shapes of masters and layouts: names, p:ph, frames,
// body properties and list styles as differences, default texts and prompts.
#include "fmt_pptx/master/placeholder_sp.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/drawing/body_pr.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::master::PlaceholderSp;
using fmt_pptx::master::PromptLevels;
using fmt_pptx::master::WriteFrame;
using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using testing::HasSubstr;
using testing::Not;

// What a definition is written against: paragraph and run defaults that need not be repeated when
// equal, and the header and footer texts that fill date and footer placeholders. Default-made
// bases serve the tests that look at something else.
struct Bases {
  model_prisk::text::TextParagraphProps paragraph;
  core_model::run::RunProperties run;
  model_prisk::master::HeaderFooter hf;
};

// Writes one definition and returns the XML as text. The id defaults to 4, and the shape's name
// carries the number one below it, which is why the expected names end in 3. A non-null body is
// the base that the body properties are compared with.
std::string sp(const PlaceholderDef& def, const Bases& bases = {}, const model_prisk::text::BodyProps* body = nullptr,
               PromptLevels levels = PromptLevels::Yes, std::uint32_t id = 4) {
  return fmt_pptx_testing::written([&](auto& out) {
    fmt_pptx::master::placeholder_sp(
        out, PlaceholderSp{bases.paragraph, bases.run, body, def, bases.hf, id, WriteFrame::Yes, levels});
  });
}

PlaceholderDef def_of(PlaceholderKind kind) {
  PlaceholderDef def;
  def.kind = kind;
  return def;
}

TEST(PlaceholderSp, NamesTypesAndDefaultTexts) {
  struct Case {
    PlaceholderKind kind;
    bool text_only;
    std::string name, ph, text;
  };
  // text_only changes the outcome for Body alone: without it the name is "Content Placeholder" and
  // p:ph has no type, with it they become "Text Placeholder" and type="body". A picture with the
  // same flag remains type="pic". The slide number's default text is a field followed by the
  // paragraph's end properties, not a plain run.
  const std::vector<Case> cases{
      {PlaceholderKind::Title, false, "Title Placeholder 3", "<p:ph type=\"title\"/>",
       "Click to edit Master title style"},
      {PlaceholderKind::Body, false, "Content Placeholder 3", "<p:ph/>", "Click to edit Master text styles"},
      {PlaceholderKind::Body, true, "Text Placeholder 3", "<p:ph type=\"body\"/>", "Click to edit Master text styles"},
      {PlaceholderKind::Picture, true, "Picture Placeholder 3", "<p:ph type=\"pic\"/>", "Click icon to add picture"},
      {PlaceholderKind::SlideNumber, false, "Slide Number Placeholder 3", "<p:ph type=\"sldNum\"/>",
       "<a:fld id=\"{9D3A5A06-5E21-4C21-9D1E-4F8B8A0E2C3D}\" type=\"slidenum\"><a:rPr lang=\"en-US\"/>"
       "<a:t>\u2039#\u203A</a:t></a:fld><a:endParaRPr lang=\"en-US\"/>"},
  };
  for (const auto& c : cases) {
    auto def = def_of(c.kind);
    def.text_only = c.text_only;
    const auto xml = sp(def);
    EXPECT_THAT(xml, HasSubstr("<p:cNvPr id=\"4\" name=\"" + c.name + "\"/>"));
    EXPECT_THAT(xml, HasSubstr(c.ph));
    EXPECT_THAT(xml, HasSubstr(c.text));
  }
}

TEST(PlaceholderSp, HeaderAndFooterTexts) {
  Bases bases;
  auto date = def_of(PlaceholderKind::DateTime);
  // Without a date in the header and footer settings, the placeholder gets a date field with empty
  // text. A fixed date replaces the field by an ordinary run, as the next step shows.
  EXPECT_THAT(sp(date, bases), HasSubstr("<a:fld id=\"{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}\" "
                                         "type=\"datetimeFigureOut\"><a:rPr lang=\"en-US\"/><a:t></a:t></a:fld>"));
  bases.hf.date = model_prisk::master::HfDateFixed{"1 May"};
  EXPECT_THAT(sp(date, bases), HasSubstr("<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>1 May</a:t></a:r><a:endParaRPr"));
  // A footer's prompt is ignored: the footer text is written and the role has no custom prompt.
  auto footer = def_of(PlaceholderKind::Footer);
  footer.prompt = "Type here";
  bases.hf.footer = "Company";
  const auto xml = sp(footer, bases);
  EXPECT_THAT(xml, HasSubstr("<p:ph type=\"ftr\"/>"));
  EXPECT_THAT(xml, HasSubstr("<a:t>Company</a:t>"));
  EXPECT_THAT(xml, Not(HasSubstr("Type here")));
  // Without a footer text the paragraph is still written, holding only its end properties, because
  // a text body needs at least one paragraph.
  bases.hf.footer = std::nullopt;
  EXPECT_THAT(sp(footer, bases), HasSubstr("<a:p><a:endParaRPr lang=\"en-US\"/></a:p>"));
}

TEST(PlaceholderSp, PromptLines) {
  auto body = def_of(PlaceholderKind::Body);
  // Three line feeds make four lines, and on a master each line goes one level deeper than the one
  // before: "one" has no lvl, "two" has lvl 1, "three" has lvl 2 and the empty last line has lvl
  // 3.
  body.prompt = "one\ntwo\nthree\n";
  const auto master = sp(body);
  EXPECT_THAT(master, HasSubstr("<p:ph hasCustomPrompt=\"1\"/>"));
  EXPECT_THAT(master, HasSubstr("<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>one</a:t></a:r><a:endParaRPr lang=\"en-US\"/>"
                                "</a:p><a:p><a:pPr lvl=\"1\"/><a:r>"));
  EXPECT_THAT(master, HasSubstr("<a:p><a:pPr lvl=\"2\"/><a:r><a:rPr lang=\"en-US\"/><a:t>three</a:t>"));
  // The trailing line feed gives a last empty line.
  EXPECT_THAT(master, HasSubstr("<a:p><a:pPr lvl=\"3\"/><a:endParaRPr lang=\"en-US\"/></a:p></p:txBody>"));
  // With PromptLevels::No the same lines stay at the first level, so no paragraph properties may
  // appear anywhere in the shape.
  const auto layout = sp(body, {}, nullptr, PromptLevels::No);
  EXPECT_THAT(layout, Not(HasSubstr("a:pPr")));
}

TEST(PlaceholderSp, BodyPropertiesAgainstABase) {
  // The base equals the definition's own defaults, so the first expectation is an a:bodyPr without
  // attributes. What shows up later is exactly what was changed on def.
  const model_prisk::text::BodyProps base;
  auto def = def_of(PlaceholderKind::Body);
  EXPECT_THAT(sp(def, {}, &base), HasSubstr("<p:txBody><a:bodyPr/><a:lstStyle/>"));
  def.vertical = true;
  EXPECT_THAT(sp(def, {}, &base), HasSubstr("<p:txBody><a:bodyPr vert=\"eaVert\"/>"));
  // Set back so that the last expectation sees only the anchor, inset and autofit. The match runs
  // from the opening of a:bodyPr to its end, so a leftover vert attribute would break it.
  def.vertical = false;
  def.body_defaults.anchor = model_prisk::text::Anchor::Bottom;
  // Zero is a real value here, not a missing one: it differs from the base and must be written as
  // tIns="0".
  def.body_defaults.insets.top = 0;
  def.body_defaults.autofit = model_prisk::text::Autofit::Shrink;
  EXPECT_THAT(sp(def, {}, &base), HasSubstr("<a:bodyPr tIns=\"0\" anchor=\"b\"><a:normAutofit/></a:bodyPr>"));
}

// A layout's body read over its master's must come back as it was written: every member that
// differs is said, also one that goes back to a default the plain writer would leave out.
TEST(PlaceholderSp, BodyPropertiesAgainstABaseReadBack) {
  using model_prisk::text::BodyProps;
  using model_prisk::text::TextDirection;
  BodyProps columns;
  columns.columns = 2;
  columns.column_spacing = 91440;
  BodyProps turned;
  turned.vert = TextDirection::Rotate270;
  // Starts as a copy of columns so that wrap is the only difference from that base. The case using
  // it shows that equal column values are not repeated.
  BodyProps unwrapped = columns;
  unwrapped.wrap = false;
  struct Case {
    BodyProps base, layout;
    std::string body_pr;
  };
  // The cases go both ways. Going from two columns back to the defaults has to say numCol="1" and
  // spcCol="0", and going from turned text back has to say vert="horz". If these were left out, a
  // reader starting from the base would keep the base's columns or direction.
  const std::vector<Case> cases{
      {{}, columns, "<a:bodyPr numCol=\"2\" spcCol=\"91440\"/>"},
      {columns, {}, "<a:bodyPr numCol=\"1\" spcCol=\"0\"/>"},
      {columns, unwrapped, "<a:bodyPr wrap=\"none\"/>"},
      {{}, turned, "<a:bodyPr vert=\"vert270\"/>"},
      {turned, {}, "<a:bodyPr vert=\"horz\"/>"},
  };
  for (const auto& c : cases) {
    auto def = def_of(PlaceholderKind::Body);
    def.body_defaults = c.layout;
    const auto xml = sp(def, {}, &c.base);
    EXPECT_THAT(xml, HasSubstr("<p:txBody>" + c.body_pr)) << xml;
    // Cuts out the text from a:bodyPr up to the list style that follows it, so that this one
    // element can be parsed and read alone.
    const auto start = xml.find("<a:bodyPr");
    const auto el = xml::parse(xml.substr(start, xml.find("<a:lstStyle") - start), "/test.xml");
    ASSERT_TRUE(el) << xml;
    // Reading starts from the base, as inheritance does: an attribute that is absent leaves the
    // base's value in place. The result equals the layout only if the writer stated every
    // difference.
    BodyProps read = c.base;
    fmt_pptx::warn::Warnings warnings;
    fmt_pptx::drawing::read_body_pr(*el, read, warnings);
    EXPECT_EQ(read, c.layout) << c.body_pr;
  }
}

TEST(PlaceholderSp, ListStyleLevels) {
  auto def = def_of(PlaceholderKind::Body);
  // The vector begins at level 2, since level 1 comes from paragraph_defaults and run_defaults.
  // Index i is therefore level i + 2: index 1 is level 3, index 7 is level 9, and index 8 has no
  // level to go to.
  def.levels.resize(9);
  def.levels[1].margin_left = 100;  // level 3
  def.levels[8].margin_left = 900;  // a ninth entry: past level 9, not written
  const auto xml = sp(def);
  EXPECT_THAT(xml, HasSubstr("<a:lstStyle><a:lvl3pPr marL=\"100\"></a:lvl3pPr></a:lstStyle>"));
  EXPECT_THAT(xml, Not(HasSubstr("900")));

  // Defaults equal to the bases write nothing; a difference becomes level 1.
  Bases bases;
  // The same alignment is set on both sides, so nothing is left to write. Changing only the
  // definition to Right afterwards makes the difference that appears as lvl1pPr.
  bases.paragraph.alignment = model_prisk::text::Alignment::Center;
  auto same = def_of(PlaceholderKind::Title);
  same.paragraph_defaults.alignment = model_prisk::text::Alignment::Center;
  EXPECT_THAT(sp(same, bases), HasSubstr("<a:lstStyle/>"));
  same.paragraph_defaults.alignment = model_prisk::text::Alignment::Right;
  EXPECT_THAT(sp(same, bases), HasSubstr("<a:lstStyle><a:lvl1pPr algn=\"r\"></a:lvl1pPr></a:lstStyle>"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
