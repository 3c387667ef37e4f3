/*
 * Checks the warnings raised while presentations are converted: the table of codes, the notes
 * built from them, and the collector that merges repeats. A note is a code plus named parameters
 * and renders by filling the code's text template. Warnings counts notes by their rendered text
 * and, when finished, hands out both readable lines and structured records. chart_note goes the
 * other way and finds the code and parameters for a ready-made chart message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/warn/chart_note.hpp"
#include "fmt_pptx/warn/codes.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "fmt_pptx/warn/warnings.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::warn::Code;
using fmt_pptx::warn::Note;
using fmt_pptx::warn::Warnings;

// The placeholder names of a template.
std::vector<std::string> placeholders(std::string_view tmpl) {
  std::vector<std::string> out;
  // Each search starts one past the last opening brace, so "a {x} b {y}" gives x and y in that
  // order. An opening brace that is never closed ends the scan.
  for (std::size_t open = tmpl.find('{'); open != std::string_view::npos; open = tmpl.find('{', open + 1)) {
    std::size_t close = tmpl.find('}', open);
    if (close == std::string_view::npos) break;
    out.emplace_back(tmpl.substr(open + 1, close - open - 1));
  }
  return out;
}

TEST(WarnCodes, EveryCodeIsDistinctAndRendersItsTemplate) {
  std::set<std::string_view> seen;
  for (const auto& row : fmt_pptx::warn::codes()) {
    SCOPED_TRACE(row.code);
    // The set rejects a code that is already in it, which exposes two rows sharing one name.
    EXPECT_TRUE(seen.insert(row.code).second) << "listed twice";
    EXPECT_TRUE(row.code.starts_with("pptx.")) << row.code;
    EXPECT_EQ(fmt_pptx::warn::name_of(row.id), row.code);
    EXPECT_EQ(fmt_pptx::warn::template_of(row.id), row.text);
    // Without parameters the template comes out unchanged, with its placeholders still in braces.
    EXPECT_EQ(Note::create(row.id).text(), row.text);
    Note full = Note::create(row.id);
    // with consumes the note it is called on, so the result has to be assigned back. The values
    // contain no braces, so a brace left in the text below means a placeholder was not filled.
    for (const auto& name : placeholders(row.text)) full = std::move(full).with(name, "<" + name + ">");
    std::string text = full.text();
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    EXPECT_EQ(text.find('}'), std::string::npos) << text;
  }
  // A row for every code up to the last one.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(fmt_pptx::warn::Code::TableStylePartDropped) + 1);
}

TEST(WarnNote, Rendering) {
  auto part = *fmt_ooxml::part_name::PartName::create("/ppt/slides/Slide1.xml");
  struct Case {
    Note note;
    std::string_view text;
  };
  // A missing parameter leaves its placeholder visible, and of two values for one name the first
  // is rendered. Inserted values are not scanned again, so a value of {x} or a lone brace appears
  // literally.
  const Case cases[] = {
      {Note::create(Code::GeomAdjust).with("name", "adj"), "adjust value adj of {shape} dropped"},
      {Note::create(Code::GeomAdjust).with("shape", "rect").with("name", "a").with("name", "b"),
       "adjust value a of rect dropped"},
      {Note::create(Code::CustomShowDropped).with("name", "{x}"),
       "custom show \"{x}\" dropped (no or a duplicate name or id)"},
      {Note::create(Code::PackagePartDropped).with("part", part).with("contentType", "text/plain"),
       "part /ppt/slides/Slide1.xml (text/plain) dropped"},
      {Note::create(Code::AnimEffectDropped).with("class", "entr").with("preset", "99"),
       "animation effect entr #99 dropped"},
      {Note::create(Code::ChartOther).with("text", "a { b"), "a { b"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.note.text(), c.text);
}

TEST(WarnWarnings, RepeatsAreCountedByText) {
  Warnings w;
  for (int i = 0; i < 3; ++i) w.add(Note::create(Code::ParagraphTabs));
  w.add(Note::create(Code::LineDash).with("value", "lgDashDot"));
  w.add(Note::create(Code::LineDash).with("value", "sysDash"));
  // Another code with the same text raises the first record's count and keeps its code.
  w.add(fmt_pptx::warn::chart_note("tab stops dropped"));
  // The template does not show rid, but the record still carries it for whoever evaluates the
  // structured data.
  w.add(Note::create(Code::PictureImageMissing).with("rid", "rId1").with("part", "/ppt/media/a.png"));
  auto done = std::move(w).finish();
  // Lines follow the order of first appearance, and the count is added only to repeats: three
  // notes plus the chart note make 4x. The two dash notes share a code but differ in text, so they
  // stay apart.
  EXPECT_EQ(done.lines, (std::vector<std::string>{"tab stops dropped (4x)", "line dash lgDashDot read as dashed",
                                                  "line dash sysDash read as dashed",
                                                  "image part /ppt/media/a.png missing; picture dropped"}));
  // Fatal, because the lines below index into the records.
  ASSERT_EQ(done.records.size(), 4u);
  EXPECT_EQ(done.records[0].code, "pptx.paragraph.tabs");
  EXPECT_EQ(done.records[0].count, 4u);
  EXPECT_TRUE(done.records[0].params.empty());
  EXPECT_EQ(done.records[1].params, (std::map<std::string, std::string>{{"value", "lgDashDot"}}));
  std::vector<std::string> names;
  for (const auto& [name, value] : done.records[3].params) names.push_back(name);
  // The parameters come out sorted by name, not in the order in which they were given.
  EXPECT_EQ(names, (std::vector<std::string>{"part", "rid"}));
}

TEST(WarnWarnings, ThreeTabNotesGiveOneLine) {
  Warnings w;
  for (int i = 0; i < 3; ++i) w.add(Note::create(Code::ParagraphTabs));
  EXPECT_EQ(std::move(w).finish().lines, std::vector<std::string>{"tab stops dropped (3x)"});
}

TEST(WarnWarnings, AParameterGivenTwiceKeepsTheLaterValueInTheRecord) {
  Warnings w;
  // The rendered line takes the first value while the record keeps the last, so the two can differ
  // for the same note.
  w.add(Note::create(Code::ColorPreset).with("name", "first").with("name", "second"));
  auto done = std::move(w).finish();
  EXPECT_EQ(done.lines, std::vector<std::string>{"preset color first read as black"});
  EXPECT_EQ(done.records[0].params.at("name"), "second");
}

TEST(WarnWarnings, NoWarningsFinishEmpty) {
  auto done = Warnings{}.finish();
  EXPECT_TRUE(done.lines.empty());
  EXPECT_TRUE(done.records.empty());
}

TEST(WarnChartNote, KnownTextsGetTheirCodes) {
  struct Case {
    std::string text;
    std::string_view code;
    std::vector<std::pair<std::string, std::string>> params;
  };
  // The kind of chart is whatever stands before this ending. The ending alone therefore gives an
  // empty kind, and without its leading space it no longer matches and falls back to
  // pptx.chart.other.
  const std::string ending = " chart is not supported; kept unchanged (read-only)";
  const Case cases[] = {
      {"surface chart is not supported; kept unchanged (read-only)",
       "pptx.chart.unsupportedKind",
       {{"kind", "surface"}}},
      {ending, "pptx.chart.unsupportedKind", {{"kind", ""}}},
      {ending.substr(1), "pptx.chart.other", {{"text", ending.substr(1)}}},
      {"chart elements dropped: c:extLst", "pptx.chart.elementsDropped", {{"names", "c:extLst"}}},
      {"chart elements dropped: ", "pptx.chart.elementsDropped", {{"names", ""}}},
      {"chart user shapes / external data dropped", "pptx.chart.userShapes", {}},
      {"chart without a plot area or chart group", "pptx.chart.noPlotArea", {}},
      {"chart without a plot area or chart group.",
       "pptx.chart.other",
       {{"text", "chart without a plot area or chart group."}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Note note = fmt_pptx::warn::chart_note(c.text);
    EXPECT_EQ(fmt_pptx::warn::name_of(note.code), c.code);
    EXPECT_EQ(note.params, c.params);
    // Whichever code is found, rendering the note must give back the original message, so no text
    // is lost by sorting it into a code.
    EXPECT_EQ(note.text(), c.text);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
