#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/layout/placeholder_def.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using model_prisk::master::LevelStyle;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

LevelStyle set(std::int64_t margin) {
  LevelStyle s;
  s.margin_left = margin;
  return s;
}
const LevelStyle kEmpty{};

LevelStyle bold() {
  LevelStyle s;
  s.run.bold = true;
  return s;
}

PlaceholderDef with_levels(std::vector<LevelStyle> levels) {
  PlaceholderDef d;
  d.levels = std::move(levels);
  return d;
}

TEST(PlaceholderDef, LevelOverride) {
  struct Case {
    std::vector<LevelStyle> before;
    std::uint8_t level;
    bool found;
    std::vector<LevelStyle> after;
  };
  const std::vector<Case> cases = {
      {{}, 0, false, {}},
      {{}, 9, false, {}},
      {{set(1)}, 0, false, {set(1)}},
      {{set(1)}, 255, false, {set(1)}},
      {{}, 3, true, {kEmpty, kEmpty, kEmpty}},
      {{}, 8, true, std::vector<LevelStyle>(8)},
      {{set(1)}, 1, true, {set(1)}},
      {{set(1), set(2), set(3), set(4), set(5)}, 2, true, {set(1), set(2), set(3), set(4), set(5)}},
      // A list that a document made longer than eight keeps its length.
      {std::vector<LevelStyle>(10, set(7)), 8, true, std::vector<LevelStyle>(10, set(7))},
  };
  for (const auto& c : cases) {
    PlaceholderDef d = with_levels(c.before);
    LevelStyle* got = d.level_override_mut(c.level);
    EXPECT_EQ(got != nullptr, c.found) << "level " << int{c.level};
    if (got) {
      EXPECT_EQ(got, &d.levels[c.level - 1]) << "level " << int{c.level};
    }
    EXPECT_EQ(d.levels, c.after) << "level " << int{c.level};
  }
}

TEST(PlaceholderDef, OverrideThenTrim) {
  PlaceholderDef untouched;
  ASSERT_NE(untouched.level_override_mut(3), nullptr);
  untouched.trim_levels();
  EXPECT_TRUE(untouched.levels.empty());

  PlaceholderDef styled;
  styled.level_override_mut(3)->margin_left = 0;
  styled.trim_levels();
  EXPECT_EQ(styled.levels, (std::vector<LevelStyle>{kEmpty, kEmpty, set(0)}));
}

TEST(PlaceholderDef, TrimLevels) {
  struct Case {
    std::vector<LevelStyle> before;
    std::vector<LevelStyle> after;
  };
  const std::vector<Case> cases = {
      {{set(1), kEmpty, set(3), kEmpty, kEmpty}, {set(1), kEmpty, set(3)}},
      {{kEmpty, kEmpty}, {}},
      {{}, {}},
      {{kEmpty, set(2)}, {kEmpty, set(2)}},
      {{set(1), bold(), kEmpty}, {set(1), bold()}},  // a run property alone is not empty
  };
  for (const auto& c : cases) {
    PlaceholderDef d = with_levels(c.before);
    d.trim_levels();
    EXPECT_EQ(d.levels, c.after) << json::to_text(d);
  }
}

const std::string kFrame = R"("transform":{"x":0,"y":0,"w":100,"h":100})";
const std::string kDefaultBody =
    R"("bodyDefaults":{"anchor":"top","wrap":true,"insets":{"left":91440,"top":45720,"right":91440,"bottom":45720},)"
    R"("autofit":"none"})";

PlaceholderDef body100() {
  PlaceholderDef d;
  d.kind = PlaceholderKind::Body;
  d.transform.w = 100;
  d.transform.h = 100;
  return d;
}

TEST(PlaceholderDef, WrittenFormsReadBack) {
  PlaceholderDef full = body100();
  full.kind = PlaceholderKind::Footer;
  full.idx = 4294967295u;
  full.transform.rotation_deg = 90;
  full.body_defaults.insets = {0, 0, 0, 0};
  full.run_defaults.size = 1200;
  full.paragraph_defaults.alignment = model_prisk::text::Alignment::Right;
  full.text_only = true;
  full.vertical = true;
  full.prompt = "";
  full.levels = {kEmpty, set(-5)};
  const std::vector<std::pair<PlaceholderDef, std::string>> cases = {
      {body100(), R"({"kind":"body",)" + kFrame + "," + kDefaultBody + R"(,"runDefaults":{},"paragraphDefaults":{}})"},
      {full, R"({"kind":"footer","idx":4294967295,"transform":{"x":0,"y":0,"w":100,"h":100,"rotationDeg":90.0},)"
             R"("bodyDefaults":{"anchor":"top","wrap":true,"insets":{"left":0,"top":0,"right":0,"bottom":0},)"
             R"("autofit":"none"},"runDefaults":{"size":1200},"paragraphDefaults":{"alignment":"right"},)"
             R"("textOnly":true,"vertical":true,"prompt":"","levels":[{},{"marginLeft":-5}]})"},
  };
  for (const auto& [def, text] : cases) {
    EXPECT_EQ(json::to_text(def), text);
    EXPECT_EQ(json::from_text<PlaceholderDef>(text).value(), def) << text;
  }
  const PlaceholderDef copy = full;
  EXPECT_EQ(copy, full);
  PlaceholderDef other_override = full;
  other_override.levels[0].indent = 0;
  EXPECT_NE(other_override, full);
}

TEST(PlaceholderDef, Reads) {
  PlaceholderDef footer = body100();
  footer.kind = PlaceholderKind::Footer;
  PlaceholderDef indexed = body100();
  indexed.idx = 12;
  PlaceholderDef prompted = body100();
  prompted.prompt = "Click";
  expect_reads<PlaceholderDef>({
      {R"({"kind":"body",)" + kFrame + "}", body100()},
      {R"({)" + kFrame + R"(,"kind":{"footer":null},"note":[{"kind":1}]})", footer},
      {R"({"kind":"body",)" + kFrame + R"(,"prompt":null})", body100()},
      {R"({"kind":"body",)" + kFrame + R"(,"prompt":"Click"})", prompted},
      {R"(["body",12,[0,0,100,100]])", indexed},
      {R"(["body",0,[0,0,100,100],{},{},{},false,false,"Click",[]])", prompted},
      {R"(["body",0,[0,0,100,100],{},{},{},false,false,null,[],null])", std::nullopt},
  });
  const std::string kinds =
      "`title`, `centeredTitle`, `subtitle`, `body`, `picture`, `chart`, `table`, `dateTime`, `footer`, "
      "`slideNumber`";
  expect_read_errors<PlaceholderDef>({
      {R"({"kind":"Body",)" + kFrame + "}", "unknown variant `Body`, expected one of " + kinds},
      {R"({"kind":"body"})", "missing field `transform`"},
      {R"({"idx":1})", "missing field `kind`"},
      {R"({})", "missing field `kind`"},
      {R"({)" + kFrame + "}", "missing field `kind`"},
      {R"([])", "invalid length 0, expected struct PlaceholderDef with 10 elements"},
      {R"(["body"])", "invalid length 2, expected struct PlaceholderDef with 10 elements"},
      {R"(["body",1])", "invalid length 2, expected struct PlaceholderDef with 10 elements"},
      {R"({"kind":"body","kind":"title",)" + kFrame + "}", "duplicate field `kind`"},
      {R"({"kind":"body",)" + kFrame + R"(,"levels":[],"levels":[]})", "duplicate field `levels`"},
      {R"({"kind":"body","idx":4294967296,)" + kFrame + "}", "invalid value: integer `4294967296`, expected u32"},
      {R"({"kind":"body","idx":-1,)" + kFrame + "}", "invalid value: integer `-1`, expected u32"},
      {R"({"kind":"body",)" + kFrame + R"(,"textOnly":"yes"})", "invalid type: string \"yes\", expected a boolean"},
      {R"({"kind":"body",)" + kFrame + R"(,"levels":[{"indent":"x"}]})", "invalid type: string \"x\", expected i64"},
      {R"(true)", "invalid type: boolean `true`, expected struct PlaceholderDef"},
      // A kind of another type: a document read from text and a command held as content word it
      // differently.
      {R"({"kind":3,)" + kFrame + "}", "expected value", {Path::Direct}},
      {R"({"kind":3,)" + kFrame + "}", "invalid type: integer `3`, expected string or map", {Path::Buffered}},
      {R"({"kind":{},)" + kFrame + "}", "invalid value: map, expected map with a single key", {Path::Buffered}},
  });
  EXPECT_EQ(rewritten<PlaceholderDef>(R"({"kind":"body",)" + kFrame + R"(,"idx":0,"textOnly":false,"levels":[{}]})"),
            R"({"kind":"body",)" + kFrame + "," + kDefaultBody +
                R"(,"runDefaults":{},"paragraphDefaults":{},"levels":[{}]})");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
