// Geometry queries, the view and date texts a save brings, and import warnings on the wire.
#include "prisk_core/dispatch/path_query.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core_model/geometry/preset.hpp"
#include "json/json.hpp"
#include "prisk_core/dispatch/save_options.hpp"
#include "prisk_core/patch/reader_warning.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

namespace geometry = core_model::geometry;
using prisk_core::dispatch::compute;
using prisk_core::dispatch::PathQuery;
using prisk_core::dispatch::ShapePaths;

PathQuery query_of(const std::string& text) {
  // A text that can't be read is reported with its error and yields a default query. The check is
  // an `EXPECT` because gtest's `ASSERT` macros can't be used in a function that returns a value.
  auto query = json::from_text<PathQuery>(text);
  EXPECT_TRUE(query.has_value()) << text << ": " << (query ? "" : query.error().text());
  return query ? *query : PathQuery{};
}

// Looks through the commands of every path in the answer, since a shape may be drawn with several
// paths.
bool has_arc(const ShapePaths& answer) {
  for (const auto& path : answer.paths)
    for (const auto& command : path.commands)
      if (std::holds_alternative<geometry::ArcTo>(command)) return true;
  return false;
}

TEST(PathQuery, NoAnswerHoldsAnArc) {
  // Turning the index into an enumerator relies on the named presets being numbered from 0 without
  // gaps up to `named_preset_count`.
  for (std::size_t i = 0; i < geometry::named_preset_count; ++i) {
    const geometry::Preset preset{static_cast<geometry::NamedPreset>(i)};
    const ShapePaths answer = compute({preset, 1905000, 1143000, {}});
    EXPECT_FALSE(answer.paths.empty()) << preset.prst();
    EXPECT_FALSE(has_arc(answer)) << preset.prst();
  }
  // A custom geometry's own arcs are flattened too, keeping the path's flags.
  const ShapePaths custom = compute(
      query_of(R"({"kind":{"kind":"preset","value":{"custom":{"paths":[{"w":100,"h":100,"fill":false,"commands":[)"
               R"({"kind":"moveTo","x":0,"y":50},{"kind":"arcTo","wr":50,"hr":50,"startDeg":180,"sweepDeg":180}]}]}}},)"
               R"("w":200,"h":100})"));
  // Must be an `ASSERT`, because `paths[0]` is read right after it.
  ASSERT_EQ(custom.paths.size(), 1u);
  EXPECT_FALSE(custom.paths[0].fill);
  EXPECT_FALSE(has_arc(custom));
  // The move is one command and the 180 degree sweep gives at least two curves, hence 3 or more.
  EXPECT_GE(custom.paths[0].commands.size(), 3u) << "a half turn becomes two curves";
}

TEST(PathQuery, EqualQueriesInOtherFormsGetEqualAnswers) {
  struct Case {
    std::string a, b;
  };
  // Each pair differs in form alone. An elbow or curved connector without `bends` means 2 bends,
  // member order is free, 200 may be written 200.0 or 2e2, and an empty `adjust` equals a missing
  // one. A query may also be an array, read in the order kind, w, h, adjust.
  const std::vector<Case> cases = {
      {R"({"kind":{"kind":"connector","value":{"kind":"elbow"}},"w":300,"h":200})",
       R"({"kind":{"kind":"connector","value":{"kind":"elbow","bends":2}},"w":300,"h":200})"},
      {R"({"kind":{"kind":"connector","value":{"kind":"curved"}},"w":300,"h":200})",
       R"({"kind":{"value":{"bends":2,"kind":"curved"},"kind":"connector"},"w":300.0,"h":200.0})"},
      {R"({"kind":{"kind":"preset","value":"roundRect"},"w":300,"h":200})",
       R"({"kind":{"kind":"preset","value":"roundRect"},"w":300.0,"h":2e2,"adjust":{}})"},
      {R"({"kind":{"kind":"preset","value":"roundRect"},"w":300,"h":200,"adjust":{"adj":16667}})",
       R"([{"kind":"preset","value":"roundRect"},300,200,{"adj":16667}])"},
  };
  for (const auto& c : cases) EXPECT_EQ(compute(query_of(c.a)), compute(query_of(c.b))) << c.a;
  // The bend count is no mere default: one bend routes otherwise.
  EXPECT_NE(compute(query_of(cases[0].a)),
            compute(query_of(R"({"kind":{"kind":"connector","value":{"kind":"elbow","bends":1}},"w":300,"h":200})")));
}

TEST(PathQuery, HandlesAreWrittenOnlyWhenThereAreAny) {
  struct Case {
    std::string prst;
    bool handles;
  };
  const std::vector<Case> cases = {{"rect", false}, {"ellipse", false}, {"roundRect", true}, {"rightArrow", true}};
  for (const auto& c : cases) {
    const std::string text =
        json::to_text(compute(query_of(R"({"kind":{"kind":"preset","value":")" + c.prst + R"("},"w":100,"h":80})")));
    // For a shape without handles the member is left out altogether, not written as an empty list.
    EXPECT_EQ(text.find(R"("handles")") != std::string::npos, c.handles) << text;
    // The order of members in the text is part of what is checked. `npos` is the largest value, so
    // a missing "sites" would fail here too.
    EXPECT_LT(text.find(R"("sites")"), text.find(R"("textRect")")) << text;
  }
}

TEST(SaveOptions, DateTextKeysAreFormatNumbers) {
  struct Case {
    std::map<std::string, std::string> texts;
    fmt_pptx::drawing::DateTexts kept;
  };
  // A key counts if it reads as a number from 0 to 255, with at most one leading plus and any
  // number of leading zeros. So 255 is kept and 256 is dropped. Minus signs, blanks, trailing
  // characters and an empty key drop the entry silently instead of failing the save.
  const std::vector<Case> cases = {
      {{{"3", "a"}}, {{3, "a"}}},
      {{{"+3", "a"}}, {{3, "a"}}},
      {{{"03", "a"}}, {{3, "a"}}},
      {{{"0", "zero"}, {"255", "top"}, {"000000000000000000007", "seven"}}, {{0, "zero"}, {7, "seven"}, {255, "top"}}},
      // The last key in byte order wins: "3" sorts after "03" and "+3".
      {{{"3", "plain"}, {"+3", "signed"}, {"03", "padded"}}, {{3, "plain"}}},
      {{{"+3", "signed"}, {"03", "padded"}}, {{3, "padded"}}},
      {{{"-3", "a"},
        {"3a", "b"},
        {"x", "c"},
        {"300", "d"},
        {"256", "e"},
        {"", "f"},
        {"+", "g"},
        {"++3", "h"},
        {" 3", "i"},
        {"3.0", "j"}},
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(prisk_core::dispatch::date_text_map(c.texts), c.kept);
  // Sending no texts at all gives an empty map, just like sending none that can be used.
  EXPECT_TRUE(prisk_core::dispatch::date_text_map(std::nullopt).empty());
}

TEST(ReaderWarning, IsWrittenCodeParamsTextCount) {
  struct Case {
    fmt_pptx::warn::ReaderWarning warning;
    std::string text;
  };
  // Empty `params` are still written, as {}. Keys come out in byte order, so "Media" stands before
  // "part" because capitals sort first, although the warning lists them the other way round.
  const std::vector<Case> cases = {
      {{"pptx.part.unread", "a part was not read", {}, 1},
       R"({"code":"pptx.part.unread","params":{},"text":"a part was not read","count":1})"},
      {{"pptx.media.missing", "media b of a", {{"part", "a"}, {"Media", "b"}}, 3},
       R"({"code":"pptx.media.missing","params":{"Media":"b","part":"a"},"text":"media b of a","count":3})"},
  };
  for (const auto& c : cases) EXPECT_EQ(json::to_text(prisk_core::patch::ReaderWarning::from(c.warning)), c.text);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
