// The text commands with their undo, and the run operations under them: positions in characters
// (not bytes), cuts that never split a field, runs that look alike joined again, and the checks
// of ranges, links and body properties. Also the connector command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/text/runs.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::AutoShape;
using model_prisk::text::TextParagraph;
using model_prisk::text::TextRun;

// Leaves the properties, field and link at their defaults. Two such runs therefore look alike and
// may be joined, which the tests below depend on when they count runs.
TextRun plain(std::string text) {
  TextRun run;
  run.text = std::move(text);
  return run;
}

TextParagraph paragraph(std::vector<TextRun> runs) {
  TextParagraph p;
  p.runs = std::move(runs);
  return p;
}

TextRun bold(std::string text) {
  TextRun run = plain(std::move(text));
  run.props.bold = true;
  return run;
}

// The text counts towards positions like other text: field "12" takes up two characters. The field
// itself keeps the run from being cut or joined with a neighbour.
TextRun field(std::string text) {
  TextRun run = plain(std::move(text));
  run.field = model_prisk::text::SlideNumberField{};
  return run;
}

// Slide 1 holding shape 10 with one paragraph of those runs, a picture 11 and a shape 12 without text.
PriskDocument text_slide(std::vector<TextRun> runs) {
  Shape text = rectangle(10, 0, 0);
  auto& body = std::get<AutoShape>(text.kind).text.emplace();
  body.paragraphs.push_back(paragraph(std::move(runs)));
  // Makes paragraph 1 valid and paragraph 2 the first index out of range, which the refusal cases
  // rely on.
  body.paragraphs.push_back(TextParagraph::plain("second"));
  Shape picture = rectangle(11, 0, 0);
  picture.kind = model_prisk::shape::PictureShape{};
  Presentation p = with_slides(1);
  p.slides[0].shapes = {text, picture, rectangle(12, 0, 0)};
  // Must stay above the ids used by hand in these tests, which go up to 13.
  p.next_id = 50;
  return document_of(std::move(p));
}

// Works for an auto shape on the first slide that has a text body; the caller must know this,
// since neither the pointer nor the optional is checked. The reference points into the document,
// so fetch it again after a command has run.
const model_prisk::text::TextBody& body_of(const PriskDocument& d, std::uint64_t id) {
  return *std::get<AutoShape>(d.presentation.slides[0].find_shape(NodeId{id})->kind).text;
}

const std::vector<TextRun>& runs_of(const PriskDocument& d) { return body_of(d, 10).paragraphs[0].runs; }

// The range is half-open: 2 to 4 in "abcdef" covers "cd". The patch is pasted in as it stands, so
// it has to be valid JSON.
std::string run_props(std::uint32_t from, std::uint32_t to, std::string_view patch = R"({"bold":true})") {
  return R"({"type":"setRunProps","shape":10,"paragraph":0,"from":)" + std::to_string(from) + R"(,"to":)" +
         std::to_string(to) + R"(,"patch":)" + std::string(patch) + "}";
}

TEST(TextRuns, CharactersNotBytes) {
  // The first run holds two characters in five bytes, so with "b" the paragraph is three
  // characters long. A count of bytes would give six.
  TextParagraph p = paragraph({plain("a\xF0\x9F\x98\x80"), plain("b")});
  EXPECT_EQ(prisk_core::text::paragraph_length(p), 3u);
  // The result is the index of the run that starts at the position. Cutting after "a" puts the
  // four-byte character in run 1 and moves "b" to run 2.
  EXPECT_EQ(prisk_core::text::split_at(p, 1), 1u);
  EXPECT_EQ(p.runs[0].text, "a");
  EXPECT_EQ(p.runs[1].text, "\xF0\x9F\x98\x80");
  // A position at the end of a run is the start of the next: nothing empty is made.
  EXPECT_EQ(prisk_core::text::split_at(p, 2), 2u);
  // The end of the paragraph is a valid position too: the answer is one past the last run, which
  // suits the end of a half-open range of runs.
  EXPECT_EQ(prisk_core::text::split_at(p, 3), 3u);
  EXPECT_EQ(p.runs.size(), 3u);
}

TEST(TextRuns, MergeKeepsFieldsAndDifferences) {
  model_prisk::link::Hyperlink link;
  link.target = std::string("https://a.example");
  TextRun linked = plain("l");
  linked.hyperlink = link;
  // Ten runs become seven. The empty run goes, so "a" and "b" meet and join; "c" and "d" join
  // because both are bold. The two fields stay apart although they look alike, and the link keeps
  // "l" apart from "e" and "f".
  TextParagraph p = paragraph({plain("a"), plain(""), plain("b"), bold("c"), bold("d"), field("1"), field("2"),
                               plain("e"), linked, plain("f")});
  prisk_core::text::merge_runs(p);
  std::vector<std::string> texts;
  for (const auto& r : p.runs) texts.push_back(r.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"ab", "cd", "1", "2", "e", "l", "f"}));
}

TEST(TextCommands, RunPropsSplitAndMerge) {
  auto d = text_slide({plain("abcdef")});
  ASSERT_TRUE(expect_applies(d, run_props(2, 4)));
  // The cuts at 2 and 4 leave "ab", "cd" and "ef", with the middle run alone bold.
  ASSERT_EQ(runs_of(d).size(), 3u);
  EXPECT_EQ(runs_of(d)[1].text, "cd");
  EXPECT_EQ(runs_of(d)[1].props.bold, true);
  EXPECT_FALSE(runs_of(d)[0].props.bold);
  // Covers the three runs left by the first command. Once all are bold nothing tells them apart,
  // so they end as a single run again.
  ASSERT_TRUE(expect_applies(d, run_props(0, 6)));
  ASSERT_EQ(runs_of(d).size(), 1u);
  EXPECT_EQ(runs_of(d)[0].text, "abcdef");

  // An empty range changes nothing, yet answers an inverse and reports the slide.
  auto checked = expect_applies(d, run_props(3, 3, R"({"italic":true})"));
  // Stops here on failure, because the next line reads through the result.
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->patch.slides.size(), 1u);
  EXPECT_FALSE(runs_of(d)[0].props.italic);
}

TEST(TextCommands, RangesAroundFieldsAndEmptyRuns) {
  // Positions in the paragraph: "ab" is 0 to 2, the field 2 to 4 and "cd" 4 to 6. The empty run
  // sits at 2 and takes no room. A position inside the field falls back to its start, so 3 acts as
  // 2 at either end of a range.
  const struct {
    std::uint32_t from, to;
    std::vector<std::string> bold_texts;
  } cases[] = {
      // "ab" + field "12" + "cd": starting inside the field takes it whole, ending inside leaves it.
      {3, 6, {"12", "cd"}},
      {0, 3, {"ab"}},
      {1, 2, {"b"}},
  };
  for (const auto& c : cases) {
    // Built anew for each case, since a command changes the runs and the positions are worked out
    // for this layout.
    auto d = text_slide({plain("ab"), plain(""), field("12"), plain("cd")});
    ASSERT_TRUE(expect_applies(d, run_props(c.from, c.to)));
    std::vector<std::string> bolded;
    for (const auto& r : runs_of(d)) {
      // The empty run lies outside the range 3 to 6, yet it must be gone there too: the clean-up
      // covers the paragraph, not just the runs that were changed.
      EXPECT_FALSE(r.text.empty()) << "empty runs go";
      if (r.props.bold == true) bolded.push_back(r.text);
    }
    EXPECT_EQ(bolded, c.bold_texts) << c.from << ".." << c.to;
  }
}

TEST(TextCommands, Hyperlinks) {
  auto d = text_slide({plain("abcdef")});
  ASSERT_TRUE(expect_applies(d, R"({"type":"setHyperlink","shape":10,"paragraph":0,"from":1,"to":3,)"
                                R"("link":{"target":{"kind":"url","value":"https://a.example"}}})"));
  // Linking 1 to 3 leaves "a", "bc" and "def", with the link on the middle run.
  ASSERT_EQ(runs_of(d).size(), 3u);
  EXPECT_TRUE(runs_of(d)[1].hyperlink);
  // A command without a link member takes links away. The range also covers text that had none,
  // which is no error, and the three runs then join.
  ASSERT_TRUE(expect_applies(d, R"({"type":"setHyperlink","shape":10,"paragraph":0,"from":0,"to":6})"));
  ASSERT_EQ(runs_of(d).size(), 1u);
  EXPECT_FALSE(runs_of(d)[0].hyperlink);
  // The address is checked before the range.
  expect_refused(d,
                 R"({"type":"setHyperlink","shape":10,"paragraph":9,"from":0,"to":1,)"
                 R"("link":{"target":{"kind":"url","value":" \t "}}})",
                 invalid_command("a hyperlink needs an address"));
}

TEST(TextCommands, RangeRefusals) {
  using E = PriskError;
  // The members of BadOffset are the paragraph, from, to, the length of the paragraph in
  // characters, and the shape. Range 2 to 7 in "abcdef" gives {0, 2, 7, 6}. A start after the end
  // is refused even when both lie within the text. A missing paragraph is reported with zeros for
  // the range and length. An unknown shape is refused even when the list of paragraphs is empty.
  const struct {
    std::string command;
    E error;
  } cases[] = {
      {run_props(2, 7), E{E::BadOffset{0, 2, 7, 6, NodeId{10}}}},
      {run_props(4, 3), E{E::BadOffset{0, 4, 3, 6, NodeId{10}}}},
      {R"({"type":"setRunProps","shape":10,"paragraph":2,"from":0,"to":0,"patch":{}})",
       E{E::BadOffset{2, 0, 0, 0, NodeId{10}}}},
      {R"({"type":"setRunProps","shape":12,"paragraph":0,"from":0,"to":0,"patch":{}})",
       invalid_command("shape 12 has no text")},
      {R"({"type":"setRunProps","shape":99,"paragraph":0,"from":0,"to":0,"patch":{}})", E{E::UnknownShape{NodeId{99}}}},
      {R"({"type":"setParagraphProps","shape":10,"paragraphs":[1,3],"patch":{}})",
       E{E::BadOffset{3, 0, 0, 0, NodeId{10}}}},
      {R"({"type":"setParagraphProps","shape":99,"paragraphs":[],"patch":{}})", E{E::UnknownShape{NodeId{99}}}},
  };
  for (const auto& c : cases) {
    auto d = text_slide({plain("abcdef")});
    expect_refused(d, c.command, c.error);
  }
}

TEST(TextCommands, BodiesAndTheirProperties) {
  auto d = text_slide({plain("abc")});
  // Shape 12 starts without text, and the body sent has no paragraphs. The stored body still gets
  // one, so a text body is not left without a paragraph.
  ASSERT_TRUE(expect_applies(d, R"({"type":"setTextBody","shape":12,"body":{"props":{"columns":2}}})"));
  EXPECT_EQ(body_of(d, 12).paragraphs.size(), 1u);
  EXPECT_EQ(body_of(d, 12).props.columns, 2u);

  // Naming a paragraph twice is accepted and has the same result as naming it once.
  ASSERT_TRUE(expect_applies(d, R"({"type":"setParagraphProps","shape":10,"paragraphs":[1,1],"patch":{"level":2}})"));
  EXPECT_EQ(body_of(d, 10).paragraphs[1].props.level, 2);

  // A fresh document, because shape 12 in the first one has a body by now. Setting body properties
  // on a shape without text has to create the body with its one paragraph, while shape 10 keeps
  // the text it has.
  auto bare = text_slide({plain("abc")});
  ASSERT_TRUE(expect_applies(bare, R"({"type":"setBodyProps","shapes":[12,10],"props":{"columns":3}})"));
  EXPECT_EQ(body_of(bare, 12).paragraphs.size(), 1u);
  EXPECT_EQ(body_of(bare, 10).props.columns, 3u);
  EXPECT_EQ(body_of(bare, 10).paragraphs[0].runs[0].text, "abc");

  // The last case lists a shape that could take the properties before one that cannot: a single
  // unfit shape refuses the whole command.
  const struct {
    const char* command;
    const char* error;
  } refusals[] = {
      {R"({"type":"setTextBody","shape":11,"body":{}})", "shape 11 cannot hold text"},
      // Body properties from the page keep the rules whichever command brings them.
      {R"({"type":"setTextBody","shape":10,"body":{"props":{"columns":0}}})", "0 text columns (1\u201316)"},
      {R"({"type":"setBodyProps","shapes":[10],"props":{"fontScale":10}})", "font scale 10 out of range"},
      {R"({"type":"setBodyProps","shapes":[10,11],"props":{"columns":3}})", "shape 11 cannot hold text"},
  };
  for (const auto& c : refusals) {
    auto fresh = text_slide({plain("abc")});
    expect_refused(fresh, c.command, invalid_command(c.error));
  }
}

// Text a saved file cannot keep (NUL and the other control characters XML cannot carry) is refused
// by every command that brings text, with the character named; tab and the two line breaks pass.
TEST(TextCommands, ControlCharactersAFileCannotKeepAreRefused) {
  const auto body = [](std::string_view text) {
    return R"({"paragraphs":[{"runs":[{"text":"a"},{"text":")" + std::string(text) + R"("}]}]})";
  };
  const auto set_body = [&](std::string_view text) {
    return R"({"type":"setTextBody","shape":10,"body":)" + body(text) + "}";
  };
  // In "\r\n" it is the carriage return that is refused, since a line feed passes by itself.
  // U+007F and U+0080 pass as well. The text shown by a field is checked like that of a plain run,
  // and so are table cells, notes and the text of a new shape.
  const struct {
    std::string command;
    std::optional<std::string> refused;  // the character named; none: applies
  } cases[] = {
      {set_body(R"(x\u0000y)"), "U+0000"},
      {set_body(R"(\u0001)"), "U+0001"},
      {set_body(R"(\r\n)"), "U+000D"},
      {set_body(R"(\u001f)"), "U+001F"},
      {set_body(R"(\uffff)"), "U+FFFF"},
      {set_body(R"(tab\tline\nbreak\u000bend \u0080\u007f)"), std::nullopt},
      {R"({"type":"setTextBody","shape":10,"body":{"paragraphs":[{"runs":[{"text":"\u0007",)"
       R"("field":{"kind":"slideNumber"}}]}]}})",
       "U+0007"},
      {R"({"type":"setTableCellText","shape":13,"row":0,"col":0,"body":)" + body(R"(\u0002)") + "}", "U+0002"},
      {R"({"type":"setNotes","slide":SLIDE,"notes":"say\u0000"})", "U+0000"},
      {R"({"type":"setNotes","slide":SLIDE,"notes":"say\thello\n"})", std::nullopt},
      {R"({"type":"addShape","slide":SLIDE,"shape":{"id":-1,"transform":{"x":0,"y":0,"w":100,"h":100},)"
       R"("kind":{"kind":"auto","value":{"geometry":"rect","text":)" +
           body(R"(\u0008)") + "}}}}",
       "U+0008"},
  };
  for (const auto& c : cases) {
    auto d = text_slide({plain("abc")});
    // The table cell case addresses shape 13, row 0, column 0, so the table needs just one cell
    // and that id.
    d.presentation.slides[0].shapes.push_back(Shape::table(1, 1, {0, 0, 100, 100}));
    d.presentation.slides[0].shapes.back().id = NodeId{13};
    std::string command = c.command;
    // Puts the real slide id in place of the five letters. The search minds case, so "slide" and
    // "slideNumber" are left alone, and commands without the word run unchanged.
    if (auto at = command.find("SLIDE"); at != std::string::npos)
      command.replace(at, 5, std::to_string(d.presentation.slides[0].id.value));
    if (!c.refused) {
      EXPECT_TRUE(expect_applies(d, command)) << command;
      continue;
    }
    expect_refused(
        d, command,
        invalid_command("text holds the control character " + *c.refused + ", which a saved file cannot keep"));
  }
}

TEST(ConnectorCommand, PatchesAndChecks) {
  Presentation p = with_slides(1);
  // Connector 12 is attached at both ends and connector 15 at neither. Group 13 is there as a
  // shape that a connector cannot be attached to.
  p.slides[0].shapes = {rectangle(10, 0, 0), rectangle(11, 5000, 0), connector(12, {1000, 500, 4000, 0}, 10, 11),
                        group(13, {rectangle(14, 0, 3000)}),
                        connector(15, {0, 0, 100, 100}, std::nullopt, std::nullopt)};
  p.next_id = 50;
  auto d = document_of(std::move(p));
  // A free connector is not routed again, so it keeps the bends it was given.
  ASSERT_TRUE(expect_applies(d, R"({"type":"setConnector","shape":15,"patch":{"bends":9}})"));
  // The 9 asked for is stored as 4: too many bends are cut down, not refused.
  EXPECT_EQ(connector_in(d.presentation.slides[0], 15).bends, 4);
  // A null end detaches it, while a member left out of the patch stays as it was.
  ASSERT_TRUE(expect_applies(d, R"({"type":"setConnector","shape":12,"patch":{"end":null}})"));
  EXPECT_FALSE(connector_in(d.presentation.slides[0], 12).end);
  // Taken after the end was detached, so it is the position that the empty patch must keep.
  const auto before = d.presentation.slides[0].find_shape(NodeId{12})->transform;
  ASSERT_TRUE(expect_applies(d, R"({"type":"setConnector","shape":12,"patch":{}})"));
  EXPECT_EQ(d.presentation.slides[0].find_shape(NodeId{12})->transform, before);

  using E = PriskError;
  // A connector can be attached neither to itself nor to a group. Both refusals name the slide as
  // well as the connector and the target.
  const struct {
    const char* command;
    E error;
  } cases[] = {
      {R"({"type":"setConnector","shape":12,"patch":{"start":{"shape":12,"site":0}}})",
       invalid_command("invalid slide NodeId(1): connector 12 is attached to shape 12, which cannot take it")},
      {R"({"type":"setConnector","shape":12,"patch":{"start":{"shape":13,"site":0}}})",
       invalid_command("invalid slide NodeId(1): connector 12 is attached to shape 13, which cannot take it")},
      {R"({"type":"setConnector","shape":10,"patch":{}})", invalid_command("shape 10 is not a connector")},
      {R"({"type":"setConnector","shape":99,"patch":{}})", E{E::UnknownShape{NodeId{99}}}},
  };
  // These cases share one document, so a refused command that changed it would disturb the cases
  // after it.
  for (const auto& c : cases) expect_refused(d, c.command, c.error);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
