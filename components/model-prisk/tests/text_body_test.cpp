/*
 * Checks text bodies made of paragraphs, which in turn are made of runs. Plain text is turned into
 * paragraphs, bodies are normalized, tested for emptiness and compared, and the JSON form is read
 * and written. A body may hold no paragraph at all, and that state survives reading and writing;
 * only normalize changes it.
 */
#include "model_prisk/text/text_body.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::link::EndShow;
using model_prisk::link::Hyperlink;
using model_prisk::link::LinkTarget;
using model_prisk::text::Alignment;
using model_prisk::text::BodyProps;
using model_prisk::text::plain_paragraphs;
using model_prisk::text::TextBody;
using model_prisk::text::TextField;
using model_prisk::text::TextParagraph;
using model_prisk::text::TextRun;
using prisk_test::expect_reads;
using prisk_test::rewritten;

// These three helpers nest: runs go into a paragraph and paragraphs into a body, with other fields
// left at their defaults.
TextRun run(std::string text) {
  TextRun r;
  r.text = std::move(text);
  return r;
}
TextParagraph paragraph(std::vector<TextRun> runs) {
  TextParagraph p;
  p.runs = std::move(runs);
  return p;
}
TextBody body(std::vector<TextParagraph> paragraphs) {
  TextBody b;
  b.paragraphs = std::move(paragraphs);
  return b;
}

TEST(TextParagraph, PlainAndCutAtLineFeeds) {
  // Empty text gives a paragraph with no runs, not one with an empty run. The two would compare
  // unequal.
  EXPECT_EQ(TextParagraph::plain(""), TextParagraph{});
  EXPECT_EQ(json::to_text(TextParagraph::plain("")), R"({"runs":[]})");
  EXPECT_EQ(TextParagraph::plain("x"), paragraph({run("x")}));
  // A single plain paragraph keeps the line feed inside its run; cutting is the work of
  // plain_paragraphs.
  EXPECT_EQ(TextParagraph::plain("a\nb"), paragraph({run("a\nb")}));

  struct Case {
    std::string text;
    std::vector<TextParagraph> paragraphs;
  };
  const TextParagraph empty;
  // Each line feed ends a paragraph, so n of them give n + 1 paragraphs: the three in
  // "\none\n\ntwo" give four. Text ending in a line feed therefore has an empty last paragraph. A
  // carriage return is not a break and stays in the run before it.
  const std::vector<Case> cases = {
      {"", {empty}},
      {"one two", {paragraph({run("one two")})}},
      {"one\ntwo", {paragraph({run("one")}), paragraph({run("two")})}},
      {"one\n", {paragraph({run("one")}), empty}},
      {"\n", {empty, empty}},
      {"\none\n\ntwo", {empty, paragraph({run("one")}), empty, paragraph({run("two")})}},
      {"a\r\nb", {paragraph({run("a\r")}), paragraph({run("b")})}},
  };
  for (const auto& c : cases) EXPECT_EQ(plain_paragraphs(c.text), c.paragraphs) << c.text;
}

TEST(TextBody, NormalizeAndEmptiness) {
  TextBody none;
  // A body without paragraphs gains one empty paragraph. A second call adds nothing, and a body
  // that already has paragraphs is left as it is, even if they are all empty.
  none.normalize();
  EXPECT_EQ(none, body({TextParagraph{}}));
  none.normalize();
  EXPECT_EQ(none.paragraphs.size(), 1u);
  TextBody two_empty = body({TextParagraph{}, TextParagraph{}});
  const TextBody before = two_empty;
  two_empty.normalize();
  EXPECT_EQ(two_empty, before);

  struct Case {
    TextBody body;
    bool empty;
  };
  TextRun slide_number = run("");
  // Emptiness depends on the text of the runs alone, so a slide number field with empty text still
  // counts as empty, while a single space or line feed does not.
  slide_number.field = TextField::SlideNumber{};
  const std::vector<Case> cases = {
      {TextBody{}, true},
      {body({TextParagraph{}, TextParagraph{}}), true},
      {body({paragraph({run(""), run("")})}), true},
      {body({paragraph({slide_number})}), true},
      {body({paragraph({run(" ")})}), false},
      {body({TextParagraph{}, paragraph({run(""), run("\n")})}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.body.is_empty(), c.empty) << json::to_text(c.body);
}

TEST(TextBody, EqualityLooksAtEveryRun) {
  TextRun linked = run("go");
  linked.hyperlink = Hyperlink{LinkTarget{EndShow{}}, std::string("a")};
  TextRun other_tip = linked;
  // Only the tooltip differs now, so the comparison has to reach inside the hyperlink of the run.
  other_tip.hyperlink->tooltip = "b";
  EXPECT_NE(body({paragraph({linked})}), body({paragraph({other_tip})}));
  // The joined text is "ab" on both sides; the division into runs is part of equality.
  EXPECT_NE(body({paragraph({run("ab")})}), body({paragraph({run("a"), run("b")})}));
  TextBody centred = body({paragraph({run("ab")})});
  centred.paragraphs[0].props.alignment = Alignment::Center;
  EXPECT_NE(centred, body({paragraph({run("ab")})}));
  TextBody unwrapped = body({});
  // Neither body has paragraphs, which leaves wrap as the sole difference.
  unwrapped.props.wrap = false;
  EXPECT_NE(unwrapped, TextBody{});
}

TEST(TextBodyJson, FormsAndDefaults) {
  // Both keys of a body may be missing, but a key that is present must have the right type: null
  // props are refused. A run without text makes the whole body fail.
  expect_reads<TextBody>({
      {"{}", TextBody{}},
      {R"({"paragraphs":[]})", TextBody{}},
      {R"({"props":{},"extra":1})", TextBody{}},
      {R"({"paragraphs":[{},{"runs":[{"text":"x"}],"x":[]}]})", body({TextParagraph{}, paragraph({run("x")})})},
      {R"({"paragraphs":[{"runs":[{}]}]})", std::nullopt},
      {R"({"paragraphs":{}})", std::nullopt},
      {R"({"props":null})", std::nullopt},
  });
  EXPECT_EQ(json::to_text(TextBody{}),
            R"({"props":{"anchor":"top","wrap":true,"insets":{"left":91440,"top":45720,"right":91440,"bottom":45720},)"
            R"("autofit":"none"},"paragraphs":[]})");
  // Paragraph props at their defaults are left out, while runs is written even when empty or
  // missing in the input.
  EXPECT_EQ(rewritten<TextParagraph>(R"({"props":{"level":0},"runs":[]})"), R"({"runs":[]})");
  EXPECT_EQ(rewritten<TextParagraph>(R"({"props":{"level":1}})"), R"({"props":{"level":1},"runs":[]})");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
