#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/anim/iterate.hpp"
#include "model_prisk/anim/repeat.hpp"
#include "model_prisk/anim/start_on.hpp"
#include "model_prisk/anim/text_build.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::NodeId;
using namespace model_prisk::anim;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

const StartOn kClick12{NodeId{12}};

TEST(StartOn, Forms) {
  const StartOn unnamed{BookmarkTrigger{NodeId{4}, ""}};
  expect_reads<StartOn>({
      {R"({"kind":"click","value":12})", kClick12},
      {R"({"value":12,"kind":"click"})", kClick12},
      {R"({"kind":"click","value":12,"note":[1]})", kClick12},
      {R"({"kind":{"click":null},"value":12})", kClick12},
      {R"(["click",12])", kClick12},
      {R"([0,12])", kClick12, {Path::Buffered}},
      {R"({"value":{"name":"","shape":4},"kind":"bookmark"})", unnamed},
      {R"(["bookmark",{"shape":4,"name":""}])", unnamed},
      {R"({"kind":"bookmark","value":{"shape":9,"name":"intro","x":0}})", StartOn{BookmarkTrigger{NodeId{9}, "intro"}}},
  });
  EXPECT_EQ(json::to_text(kClick12), R"({"kind":"click","value":12})");
  EXPECT_EQ(rewritten<StartOn>(R"({"value":{"name":"","shape":4},"kind":"bookmark"})"),
            R"({"kind":"bookmark","value":{"shape":4,"name":""}})");
}

TEST(StartOn, ReadErrors) {
  expect_read_errors<StartOn>({
      {R"({"value":12})", "missing field `kind`"},
      {R"({})", "missing field `kind`"},
      {R"({"kind":"click"})", "missing field `value`"},
      {R"({"kind":"bookmark"})", "missing field `value`"},
      {R"({"kind":"click","kind":"click","value":1})", "duplicate field `kind`"},
      {R"({"value":1,"value":2,"kind":"click"})", "duplicate field `value`"},
      {R"({"kind":"click","value":1,"value":2})", "duplicate field `value`"},
      {R"({"kind":"bookmark","value":{"name":"a"}})", "missing field `shape`"},
      {R"({"kind":"bookmark","value":{}})", "missing field `shape`"},
      {R"({"kind":"bookmark","value":{"shape":1}})", "missing field `name`"},
      {R"({"kind":"bookmark","value":{"shape":1,"shape":2,"name":"a"}})", "duplicate field `shape`"},
      {R"({"kind":"bookmark","value":{"name":"a","name":"b","shape":1}})", "duplicate field `name`"},
      {R"({"kind":"hover","value":1})", "unknown variant `hover`, expected `click` or `bookmark`"},
      {R"({"kind":"Click","value":1})", "unknown variant `Click`, expected `click` or `bookmark`"},
      {R"([2,1])", "invalid value: integer `2`, expected variant index 0 <= i < 2", {Path::Buffered}},
      {R"([0,12])", "invalid type: integer `0`, expected variant identifier", {Path::Direct}},
      {R"("click")", "invalid type: string \"click\", expected adjacently tagged enum StartOn"},
      {R"(12)", "invalid type: integer `12`, expected adjacently tagged enum StartOn"},
      {R"(null)", "invalid type: null, expected adjacently tagged enum StartOn"},
      {R"([])", "invalid length 0, expected adjacently tagged enum StartOn"},
      {R"(["click"])", "invalid length 1, expected adjacently tagged enum StartOn"},
      {R"(["click",1,2])", "invalid length 3, expected 2 elements in sequence", {Path::Buffered}},
      {R"({"kind":"bookmark","value":[4,"a"]})", "invalid type: sequence, expected struct variant StartOn::Bookmark"},
      {R"({"kind":"bookmark","value":"a"})", "invalid type: string \"a\", expected struct variant StartOn::Bookmark"},
      {R"({"kind":"click","value":{"shape":4}})", "invalid type: map, expected u64"},
      {R"({"kind":"click","value":-1})", "invalid value: integer `-1`, expected u64"},
      {R"({"kind":"click","value":1.5})", "invalid type: floating point `1.5`, expected u64"},
      {R"({"kind":"bookmark","value":{"shape":1,"name":3}})", "invalid type: integer `3`, expected a string"},
  });
  // A number is never the tag of the object form, in either path.
  for (Path p : {Path::Direct, Path::Buffered})
    EXPECT_FALSE(prisk_test::read_as<StartOn>(p, R"({"kind":0,"value":12})").has_value());
}

TEST(StartOn, WithShapeKeepsTheKindAndTheName) {
  const StartOn click{NodeId{3}};
  const StartOn bookmark{BookmarkTrigger{NodeId{3}, "intro"}};
  EXPECT_EQ(click.with_shape(NodeId{9}), StartOn{NodeId{9}});
  EXPECT_EQ(bookmark.with_shape(NodeId{9}), (StartOn{BookmarkTrigger{NodeId{9}, "intro"}}));
  EXPECT_EQ(bookmark, (StartOn{BookmarkTrigger{NodeId{3}, "intro"}}));  // left as it was
}

TEST(StartOn, EqualityComparesShapeAndNameExactly) {
  EXPECT_EQ(kClick12, StartOn{NodeId{12}});
  EXPECT_NE(kClick12, StartOn{NodeId{13}});
  EXPECT_NE(kClick12, (StartOn{BookmarkTrigger{NodeId{12}, ""}}));
  EXPECT_NE((StartOn{BookmarkTrigger{NodeId{1}, "Intro"}}), (StartOn{BookmarkTrigger{NodeId{1}, "intro"}}));
}

TEST(Repeat, Forms) {
  const Repeat next{UntilNextClick{}};
  expect_reads<Repeat>({
      {R"({"kind":"untilNextClick","value":null})", next},
      {R"({"kind":"untilNextClick"})", next},
      {R"({"value":null,"kind":"untilNextClick"})", next},
      {R"(["untilNextClick",null])", next},
      {R"([1,null])", next, {Path::Buffered}},
      {R"({"kind":{"untilNextClick":null}})", next},
      {R"({"kind":{"untilNextClick":{}}})", next, {Path::Buffered}},
      {R"({"kind":"untilEndOfSlide"})", Repeat{UntilEndOfSlide{}}},
      {R"({"kind":"times","value":0})", Repeat{0u}},
      {R"({"kind":"times","value":4294967295})", Repeat{4294967295u}},
      {R"(["times",2500])", Repeat{2500u}},
  });
  EXPECT_EQ(json::to_text(Repeat{2000u}), R"({"kind":"times","value":2000})");
  EXPECT_EQ(rewritten<Repeat>(R"({"kind":"untilNextClick","value":null})"), R"({"kind":"untilNextClick"})");
  EXPECT_EQ(json::to_text(Repeat{UntilEndOfSlide{}}), R"({"kind":"untilEndOfSlide"})");
}

TEST(Repeat, ReadErrors) {
  expect_read_errors<Repeat>({
      {R"({"kind":"times"})", "missing field `value`"},
      {R"({"value":5})", "missing field `kind`"},
      {R"({"kind":"times","value":1,"kind":"times"})", "duplicate field `kind`"},
      {R"({"kind":"always"})",
       "unknown variant `always`, expected one of `times`, `untilNextClick`, `untilEndOfSlide`"},
      {R"([3,null])", "invalid value: integer `3`, expected variant index 0 <= i < 3", {Path::Buffered}},
      {R"(["untilNextClick"])", "invalid length 1, expected adjacently tagged enum Repeat"},
      {R"([])", "invalid length 0, expected adjacently tagged enum Repeat"},
      {R"(true)", "invalid type: boolean `true`, expected adjacently tagged enum Repeat"},
      {R"({"kind":"untilNextClick","value":5})",
       "invalid type: integer `5`, expected unit variant Repeat::UntilNextClick"},
      {R"({"kind":"untilEndOfSlide","value":{}})", "invalid type: map, expected unit variant Repeat::UntilEndOfSlide"},
      {R"(["untilNextClick",{}])", "invalid type: map, expected unit variant Repeat::UntilNextClick"},
      {R"({"kind":"times","value":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"kind":"times","value":4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"kind":"times","value":1000.0})", "invalid type: floating point `1000.0`, expected u32"},
  });
}

TEST(TextBuild, Forms) {
  expect_reads<TextBuild>({
      {R"({"level":2,"reverse":false})", TextBuild{2, false, false}},
      {R"([3])", TextBuild{3, false, false}},
      {R"([3,true])", TextBuild{3, true, false}},
      {R"([1,false,true])", TextBuild{1, false, true}},
      {R"({"level":6})", TextBuild{6, false, false}},
      {R"({"level":255})", TextBuild{255, false, false}},
  });
  EXPECT_EQ(rewritten<TextBuild>(R"({"level":2,"reverse":false})"), R"({"level":2})");
  EXPECT_EQ(json::to_text(TextBuild{}), R"({"level":0})");
  EXPECT_EQ(json::to_text(TextBuild{2, true, true}), R"({"level":2,"reverse":true,"animateBackground":true})");
  expect_read_errors<TextBuild>({
      {R"({"reverse":true})", "missing field `level`"},
      {R"({"level":1,"level":2})", "duplicate field `level`"},
      {R"([])", "invalid length 0, expected struct TextBuild with 3 elements"},
      {R"([1,false,false,1])", "invalid length 4, expected 3 elements in sequence", {Path::Buffered}},
      {R"("p")", "invalid type: string \"p\", expected struct TextBuild"},
      {R"({"level":256})", "invalid value: integer `256`, expected u8"},
      {R"({"level":1,"reverse":1})", "invalid type: integer `1`, expected a boolean"},
  });
}

TEST(Iterate, Forms) {
  expect_reads<Iterate>({
      {R"({"unit":"letter","delayPct":0})", Iterate{IterateUnit::Letter, 0}},
      {R"(["word",50000])", Iterate{IterateUnit::Word, 50000}},
      {R"({"delayPct":10,"unit":{"word":null}})", Iterate{IterateUnit::Word, 10}},
      {R"({"delayPct":10,"unit":{"word":{}}})", Iterate{IterateUnit::Word, 10}, {Path::Buffered}},
  });
  EXPECT_EQ(rewritten<Iterate>(R"({"unit":"letter","delayPct":0})"), R"({"unit":"letter","delayPct":0})");
  expect_read_errors<Iterate>({
      {R"({"unit":"letter"})", "missing field `delayPct`"},
      {R"({"delayPct":1})", "missing field `unit`"},
      {R"({"unit":"word","unit":"word","delayPct":1})", "duplicate field `unit`"},
      {R"({"unit":"Letter","delayPct":1})", "unknown variant `Letter`, expected `word` or `letter`"},
      {R"(["word"])", "invalid length 1, expected struct Iterate with 2 elements"},
      {R"(7)", "invalid type: integer `7`, expected struct Iterate"},
      {R"({"unit":"word","delayPct":-5})", "invalid value: integer `-5`, expected u32"},
      {R"({"unit":{"word":{}},"delayPct":1})", "invalid type: map, expected unit variant", {Path::Direct}},
  });
  EXPECT_EQ(json::to_text(IterateUnit::Letter), R"("letter")");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
