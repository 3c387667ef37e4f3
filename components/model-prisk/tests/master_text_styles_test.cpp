#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/master/text_styles.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::master::LevelStyle;
using model_prisk::master::TextClass;
using model_prisk::master::TextStyles;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

const std::string kDark1 = R"("color":{"kind":"theme","value":{"slot":"dark1","tint":0.0}})";

TEST(OfficeTextStyles, LevelsAsJson) {
  const TextStyles office = TextStyles::office();
  struct Case {
    TextClass text_class;
    std::size_t position;
    std::string json;
  };
  const std::vector<Case> cases = {
      {TextClass::Title, 0,
       R"({"paragraph":{"alignment":"left","bullet":{"kind":"none"},"spacingBefore":{"kind":"percent","value":0},)"
       R"("lineSpacing":{"kind":"percent","value":90000}},"run":{"font":{"kind":"theme","value":"majorLatin"},)"
       R"("size":4400,)" +
           kDark1 + "}}"},
      {TextClass::Body, 0,
       R"({"paragraph":{"alignment":"left","bullet":{"kind":"char","value":"•"},)"
       R"("spacingBefore":{"kind":"points","value":1000},"lineSpacing":{"kind":"percent","value":90000}},)"
       R"("run":{"font":{"kind":"theme","value":"minorLatin"},"size":2800,)" +
           kDark1 + R"(},"marginLeft":228600,"indent":-228600})"},
      {TextClass::Body, 1,
       R"({"paragraph":{"alignment":"left","bullet":{"kind":"char","value":"•"},)"
       R"("spacingBefore":{"kind":"points","value":500},"lineSpacing":{"kind":"percent","value":90000}},)"
       R"("run":{"font":{"kind":"theme","value":"minorLatin"},"size":2400,)" +
           kDark1 + R"(},"marginLeft":685800,"indent":-228600})"},
      // Level 1 of the other list sets its margin of 0 and leaves the indent unset.
      {TextClass::Other, 0,
       R"({"paragraph":{"alignment":"left"},"run":{"font":{"kind":"theme","value":"minorLatin"},"size":1800,)" +
           kDark1 + R"(},"marginLeft":0})"},
      {TextClass::Other, 8,
       R"({"paragraph":{"alignment":"left"},"run":{"font":{"kind":"theme","value":"minorLatin"},"size":1800,)" +
           kDark1 + R"(},"marginLeft":3657600})"},
  };
  for (const auto& c : cases) {
    const auto& list = office.levels(c.text_class);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(json::to_text(list[c.position]), c.json) << static_cast<int>(c.text_class) << " " << c.position;
  }
  for (const auto& title : office.title) EXPECT_EQ(title, office.title[0]);
  EXPECT_EQ(std::get<std::string>(*office.body[0].paragraph.bullet), "\xE2\x80\xA2");
  EXPECT_EQ(office, TextStyles{});
}

TEST(OfficeTextStyles, BodyAndOtherSteps) {
  struct Case {
    std::int64_t body_margin;
    std::uint32_t body_size;
    std::uint32_t body_space_before;
    std::int64_t other_margin;
  };
  const std::vector<Case> by_level = {
      {228600, 2800, 1000, 0},       {685800, 2400, 500, 457200},   {1143000, 2000, 500, 914400},
      {1600200, 1800, 500, 1371600}, {2057400, 1800, 500, 1828800}, {2514600, 1800, 500, 2286000},
      {2971800, 1800, 500, 2743200}, {3429000, 1800, 500, 3200400}, {3886200, 1800, 500, 3657600},
  };
  const TextStyles office = TextStyles::office();
  for (std::size_t i = 0; i < by_level.size(); ++i) {
    const auto& c = by_level[i];
    const LevelStyle& body = office.body[i];
    EXPECT_EQ(body.margin_left, c.body_margin) << "level " << i + 1;
    EXPECT_EQ(body.indent, -228600) << "level " << i + 1;
    EXPECT_EQ(body.run.size, c.body_size) << "level " << i + 1;
    EXPECT_EQ(body.paragraph.spacing_before,
              model_prisk::text::TextSpacing{model_prisk::text::TextSpacing::Points{c.body_space_before}});
    const LevelStyle& other = office.other[i];
    EXPECT_EQ(other.margin_left, c.other_margin) << "level " << i + 1;
    EXPECT_EQ(other.indent, std::nullopt);
    EXPECT_EQ(other.paragraph.bullet, std::nullopt);
    EXPECT_EQ(other.run.size, 1800u);
  }
}

LevelStyle margin(std::int64_t emu) {
  LevelStyle s;
  s.margin_left = emu;
  return s;
}

TEST(TextStyles, LevelTakesTheDeepestDefinedLevel) {
  const TextStyles office = TextStyles::office();
  TextStyles short_lists{.title = {margin(1)}, .body = {margin(1), margin(2)}, .other = {}};
  struct Case {
    const TextStyles* styles;
    TextClass text_class;
    std::uint8_t level;
    LevelStyle expected;
  };
  const std::vector<Case> cases = {
      {&office, TextClass::Body, 0, office.body[0]},  {&office, TextClass::Title, 4, office.title[0]},
      {&office, TextClass::Body, 8, office.body[8]},  {&office, TextClass::Body, 255, office.body[8]},
      {&short_lists, TextClass::Title, 5, margin(1)}, {&short_lists, TextClass::Body, 1, margin(2)},
      {&short_lists, TextClass::Body, 2, margin(2)},  {&short_lists, TextClass::Other, 0, LevelStyle{}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.styles->level(c.text_class, c.level), c.expected)
        << static_cast<int>(c.text_class) << " " << int{c.level};
  EXPECT_TRUE(short_lists.level(TextClass::Other, 0).is_empty());
}

TEST(LevelStyle, EmptinessAndWrittenForm) {
  LevelStyle indent_only;
  indent_only.indent = -342900;
  LevelStyle bold;
  bold.run.bold = false;
  LevelStyle level1;
  level1.paragraph.level = 1;
  struct Case {
    LevelStyle style;
    bool empty;
    std::string json;
  };
  const std::vector<Case> cases = {
      {LevelStyle{}, true, "{}"},
      {margin(0), false, R"({"marginLeft":0})"},
      {indent_only, false, R"({"indent":-342900})"},
      {bold, false, R"({"run":{"bold":false}})"},
      {level1, false, R"({"paragraph":{"level":1}})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.style.is_empty(), c.empty) << c.json;
    EXPECT_EQ(json::to_text(c.style), c.json);
    EXPECT_EQ(json::from_text<LevelStyle>(c.json).value(), c.style) << c.json;
  }
  EXPECT_NE(LevelStyle{}, margin(0));
}

TEST(LevelStyle, Reads) {
  LevelStyle centred;
  centred.paragraph.alignment = model_prisk::text::Alignment::Center;
  expect_reads<LevelStyle>({
      {R"({"marginLeft":null,"indent":null})", LevelStyle{}},
      {R"([{}, {}, 914400])", margin(914400)},
      {R"([{"alignment":"center"}])", centred},
      {R"([])", LevelStyle{}},
      {R"({"marginLeft":5,"unknown":[1,{"a":2}]})", margin(5)},
      {R"([{}, {}, null, null, null])", std::nullopt},
  });
  expect_read_errors<LevelStyle>({
      {R"({"marginLeft":1,"marginLeft":1})", "duplicate field `marginLeft`"},
      {R"({"indent":1.5})", "invalid type: floating point `1.5`, expected i64"},
      {R"({"paragraph":[],"run":5})", "invalid type: integer `5`, expected struct RunProperties"},
      {R"("x")", "invalid type: string \"x\", expected struct LevelStyle"},
  });
}

TEST(TextStyles, JsonForm) {
  TextStyles one_each{.title = {}, .body = {margin(1)}, .other = {LevelStyle{}}};
  EXPECT_EQ(json::to_text(one_each), R"({"title":[],"body":[{"marginLeft":1}],"other":[{}]})");
  expect_reads<TextStyles>({
      {R"({"title":[],"body":[{"marginLeft":1}],"other":[{}]})", one_each},
      {R"({"other":[{}],"note":{"title":1},"body":[{"marginLeft":1}],"title":[]})", one_each},
      {R"([[],[[{},{},1]],[[]]])", one_each},
      {R"([[],[],[],[]])", std::nullopt},
  });
  expect_read_errors<TextStyles>({
      {R"({"body":[],"other":[]})", "missing field `title`"},
      {R"({})", "missing field `title`"},
      {R"({"title":[],"other":[]})", "missing field `body`"},
      {R"([[],[]])", "invalid length 2, expected struct TextStyles with 3 elements"},
      {R"({"title":[],"title":[]})", "duplicate field `title`"},
      {R"({"title":{},"body":[],"other":[]})", "invalid type: map, expected a sequence"},
      {R"(7)", "invalid type: integer `7`, expected struct TextStyles"},
  });
  EXPECT_EQ(rewritten<TextStyles>(json::to_text(TextStyles::office())), json::to_text(TextStyles::office()));
}

TEST(TextStyles, EqualityLooksAtEveryList) {
  TextStyles longer_other = TextStyles::office();
  longer_other.other.push_back(LevelStyle{});
  EXPECT_NE(longer_other, TextStyles::office());
  TextStyles zero_margin = TextStyles::office();
  zero_margin.title[3].margin_left = 0;
  EXPECT_NE(zero_margin, TextStyles::office());
}

TEST(TextClass, Reads) {
  expect_reads<TextClass>({
      {R"("title")", TextClass::Title},
      {R"("other")", TextClass::Other},
      {R"({"body":null})", TextClass::Body},
      {R"({"body":{}})", TextClass::Body, {Path::Buffered}},
  });
  expect_read_errors<TextClass>({
      {R"("Title")", "unknown variant `Title`, expected one of `title`, `body`, `other`"},
      {R"(3)", "invalid type: integer `3`, expected string or map", {Path::Buffered}},
      {R"({})", "invalid value: map, expected map with a single key", {Path::Buffered}},
      {R"({"title":null,"body":null})", "invalid value: map, expected map with a single key", {Path::Buffered}},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
