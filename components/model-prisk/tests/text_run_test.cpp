/*
 * Checks single text runs, in JSON and in comparison, and the difference between two sets of run
 * properties. A run is its text plus properties, an optional field and an optional hyperlink, and
 * all four count for equality. run_diff takes the wanted properties and a base and returns the
 * ones that must be set on top of the base, limited to a group of properties it handles.
 */
#include "model_prisk/text/text_run.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/text/run_diff.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using core_model::font::FontFace;
using core_model::font::ThemeFontSlot;
using core_model::run::RunProperties;
using core_model::run::Underline;
using core_model::run::VerticalAlign;
using model_prisk::link::EndShow;
using model_prisk::link::Hyperlink;
using model_prisk::link::LinkTarget;
using model_prisk::text::run_diff;
using model_prisk::text::TextField;
using model_prisk::text::TextRun;
using prisk_test::expect_reads;
using prisk_test::rewritten;

TextRun run(std::string text) {
  TextRun r;
  r.text = std::move(text);
  return r;
}

// Each call starts from properties that are all unset, so a case shows just what it sets.
RunProperties rp(auto change) {
  RunProperties p;
  change(p);
  return p;
}

TEST(TextRunJson, FormsAndReadingRules) {
  TextRun bold = run("B");
  bold.props.bold = true;
  // Copied from the bold run, so the field and the hyperlink are all that is added.
  TextRun full = bold;
  full.field = TextField::DateTime{3};
  full.hyperlink = Hyperlink{LinkTarget{EndShow{}}, std::nullopt};
  // Text is the one required key, and it may be empty but not null. The others may be missing or
  // null, but a field or link that is present must be complete: a date without its value, or a
  // link without a target, fails the whole run.
  expect_reads<TextRun>({
      {R"({"text":""})", TextRun{}},
      {R"({"text":"","props":{},"field":null,"hyperlink":null,"lang":"en-US"})", TextRun{}},
      {R"({"props":{"bold":true},"text":"B"})", bold},
      {R"({"hyperlink":{"target":{"kind":"endShow"}},"field":{"kind":"dateTime","value":{"format":3}},)"
       R"("text":"B","props":{"bold":true}})",
       full},
      {R"({"props":{}})", std::nullopt},
      {R"({"text":null})", std::nullopt},
      {R"({"text":"a","field":{"kind":"dateTime"}})", std::nullopt},
      {R"({"text":"a","hyperlink":{}})", std::nullopt},
      {R"({"text":"a","text":"b"})", std::nullopt},
  });
  EXPECT_EQ(json::to_text(TextRun{}), R"({"text":""})");
  EXPECT_EQ(json::to_text(bold), R"({"props":{"bold":true},"text":"B"})");
  // Keys are written in a fixed order, props before text, whatever order they were read in.
  EXPECT_EQ(json::to_text(full),
            R"({"props":{"bold":true},"text":"B","field":{"kind":"dateTime","value":{"format":3}},)"
            R"("hyperlink":{"target":{"kind":"endShow"}}})");
  // A null bold is read as unset, which leaves the props empty, and empty props are not written.
  EXPECT_EQ(rewritten<TextRun>(R"({"text":"a\nb","props":{"bold":null}})"), R"({"text":"a\nb"})");
}

TEST(TextRun, EqualityComparesAllFour) {
  const TextRun plain = run("a");
  TextRun linked = plain;
  linked.hyperlink = Hyperlink{LinkTarget{EndShow{}}, std::nullopt};
  TextRun field = plain;
  field.field = TextField::SlideNumber{};
  TextRun unbold = plain;
  // Bold set to false is not the same as bold unset, although both runs may look alike.
  unbold.props.bold = false;
  for (const TextRun* other : {&linked, &field, &unbold}) EXPECT_NE(plain, *other) << json::to_text(*other);
  EXPECT_NE(plain, run("A"));
}

TEST(RunDiff, KeepsWhatDiffersAmongTheDrawnProperties) {
  // A NaN is not equal to itself, so this colour differs even from its own copy. run_diff
  // therefore keeps it when props and base hold the same value, which at worst repeats a property.
  const Color nan_theme{ThemeColor{ThemeColorSlot::Accent1, std::nan("")}};
  struct Case {
    RunProperties props, base, diff;
  };
  // A property that props leaves unset is dropped even when the base sets it, as with size 1800.
  // False against an unset base is kept, because it is a value of its own.
  const std::vector<Case> cases = {
      {rp([](RunProperties& p) { p.bold = true; }), {}, rp([](RunProperties& p) { p.bold = true; })},
      {rp([](RunProperties& p) { p.bold = true; }), rp([](RunProperties& p) { p.bold = true; }), {}},
      {rp([](RunProperties& p) { p.bold = false; }), rp([](RunProperties& p) { p.bold = true; }),
       rp([](RunProperties& p) { p.bold = false; })},
      {rp([](RunProperties& p) { p.bold = false; }), {}, rp([](RunProperties& p) { p.bold = false; })},
      {{}, rp([](RunProperties& p) { p.size = 1800; }), {}},
      {rp([](RunProperties& p) {
         // These four properties are outside the group that run_diff compares, so setting them
         // yields an empty difference.
         p.small_caps = true;
         p.kerning = 1200;
         p.rtl = true;
         p.hidden = false;
       }),
       {},
       {}},
      {rp([&](RunProperties& p) { p.color = nan_theme; }), rp([&](RunProperties& p) { p.color = nan_theme; }),
       rp([&](RunProperties& p) { p.color = nan_theme; })},
      {rp([](RunProperties& p) { p.font = FontFace::named("Arial"); }),
       rp([](RunProperties& p) { p.font = FontFace::theme(ThemeFontSlot::MinorLatin); }),
       rp([](RunProperties& p) { p.font = FontFace::named("Arial"); })},
      {rp([](RunProperties& p) {
         // Size and strike equal the base and drop out. The highlight stays although it differs by
         // just 1 in blue, and so does Baseline, since the base has no vertical alignment set.
         p.size = 2400;
         p.italic = true;
         p.underline = Underline::None;
         p.strike = false;
         p.highlight = Color{Rgb{255, 255, 0}};
         p.vertical_align = VerticalAlign::Baseline;
       }),
       rp([](RunProperties& p) {
         p.size = 2400;
         p.italic = false;
         p.underline = Underline::Single;
         p.strike = false;
         p.highlight = Color{Rgb{255, 255, 1}};
       }),
       rp([](RunProperties& p) {
         p.italic = true;
         p.underline = Underline::None;
         p.highlight = Color{Rgb{255, 255, 0}};
         p.vertical_align = VerticalAlign::Baseline;
       })},
  };
  // Results are compared as JSON text, because with a NaN inside, the expected and actual
  // properties would be unequal even when the difference is right.
  for (const auto& c : cases)
    EXPECT_EQ(json::to_text(run_diff(c.props, c.base)), json::to_text(c.diff))
        << json::to_text(c.props) << " over " << json::to_text(c.base);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
