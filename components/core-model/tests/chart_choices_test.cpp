/*
 * Checks the JSON of Crosses, a tagged choice in which one variant carries a number, and of the
 * bare chart enums, which are written as plain names. Read cases pin the accepted forms and the
 * exact error texts. The round trip of the enums is driven by their json::Enum name tables, so the
 * tests and the codec share one list of names.
 */
#include "core_model/chart/chart_choices.hpp"

#include <gtest/gtest.h>

#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/crosses.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::Path;

TEST(CrossesJson, ReadsTheTaggedObjectAndArray) {
  // The tag may follow the members it governs, as in the case with "value" before "type". A value
  // given to a variant without one is ignored. The tag can also be an index from 0 in the order
  // autoZero, min, max, at, so 3 selects At. In the array form the tag is not counted, which is
  // why ["at"] reports length 0.
  expect_reads<Crosses>({
      {R"({"type":"autoZero"})", Crosses{Crosses::AutoZero{}}},
      {R"({"type":"min","value":5})", Crosses{Crosses::Min{}}},
      {R"({"value":1.5,"type":"at"})", Crosses{Crosses::At{1.5}}},
      {R"({"type":"at","value":2})", Crosses{Crosses::At{2}}},
      {R"(["min"])", Crosses{Crosses::Min{}}},
      {R"(["at",2.5])", Crosses{Crosses::At{2.5}}},
      {R"({"type":3,"value":0})", Crosses{Crosses::At{0}}, "", Path::Buffered},
      {R"({"type":"at","value":"2"})", std::nullopt, "invalid type: string \"2\", expected f64"},
      {R"({"type":"at"})", std::nullopt, "missing field `value`"},
      {R"({"type":"at","value":1,"value":2})", std::nullopt, "duplicate field `value`"},
      {R"({"value":1})", std::nullopt, "missing field `type`"},
      {R"({"type":"max","type":"max"})", std::nullopt, "duplicate field `type`"},
      {R"({"type":"AutoZero"})", std::nullopt,
       "unknown variant `AutoZero`, expected one of `autoZero`, `min`, `max`, `at`"},
      {R"(["at"])", std::nullopt, "invalid length 0, expected struct variant Crosses::At with 1 element"},
      {R"("min")", std::nullopt, "invalid type: string \"min\", expected internally tagged enum Crosses"},
      {R"({"type":"at","value":1e999})", std::nullopt, "number out of range"},
  });
}

TEST(CrossesJson, AtZeroIsASettingOfItsOwn) {
  // At{0} must stay apart from AutoZero in both the text and the comparison, although both name
  // zero. The number is written as 0.0, and -0.0 equals 0.0 as usual for doubles.
  EXPECT_EQ(json::to_text(Crosses{Crosses::At{0}}), R"({"type":"at","value":0.0})");
  EXPECT_EQ(json::to_text(Crosses{Crosses::AutoZero{}}), R"({"type":"autoZero"})");
  EXPECT_FALSE(Crosses{Crosses::At{0}} == Crosses{Crosses::AutoZero{}});
  EXPECT_TRUE(Crosses{Crosses::At{0.0}} == Crosses{Crosses::At{-0.0}});
  EXPECT_EQ(json::to_text(*json::from_text<Crosses>(R"({"type":"min","value":5})")), R"({"type":"min"})");
}

// Every value of a bare choice writes its name and reads back.
template <class E>
void expect_names_round_trip() {
  // The loop walks the enum's own table, so a name added there is covered without a change here,
  // but an enumerator left out of the table goes unnoticed.
  for (const auto& [value, name] : json::Enum<E>::names) {
    EXPECT_EQ(json::to_text(value), "\"" + std::string(name) + "\"");
    auto back = json::from_text<E>(json::to_text(value));
    // Stops before the empty optional is dereferenced; it leaves only this function, so the caller
    // goes on to the next enum.
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(*back, value) << name;
  }
}

TEST(ChartChoicesJson, NamesRoundTrip) {
  expect_names_round_trip<TickLabels>();
  expect_names_round_trip<TickMark>();
  expect_names_round_trip<AxisGroup>();
  expect_names_round_trip<DisplayBlanks>();
  expect_names_round_trip<LegendPosition>();
  expect_names_round_trip<BarDirection>();
  expect_names_round_trip<Grouping>();
  expect_names_round_trip<ScatterStyle>();
  // The round trip only shows that the table agrees with itself, so one spelling is pinned here as
  // a literal.
  EXPECT_EQ(json::to_text(Grouping::PercentStacked), R"("percentStacked")");
}

TEST(ChartChoicesJson, NamesAndOneKeyObjectsOnly) {
  const std::string legend = "expected one of `top`, `bottom`, `left`, `right`, `topRight`";
  // Besides a string, an object with exactly one key is read as the name, with null or {} as its
  // value. A case marked Direct or Buffered holds for that path alone: the number 3 fails on both,
  // but with different messages.
  expect_reads<LegendPosition>({
      {R"("topRight")", LegendPosition::TopRight},
      {R"({"left":null})", LegendPosition::Left},
      {R"({"left":{}})", LegendPosition::Left, "", Path::Buffered},
      {R"("TopRight")", std::nullopt, "unknown variant `TopRight`, " + legend},
      {R"({"left":null,"right":null})", std::nullopt, "invalid value: map, expected map with a single key"},
      {R"({})", std::nullopt, "invalid value: map, expected map with a single key"},
      {R"(3)", std::nullopt, "expected value", Path::Direct},
      {R"(3)", std::nullopt, "invalid type: integer `3`, expected string or map", Path::Buffered},
      {R"(null)", std::nullopt, "expected value", Path::Direct},
  });
  expect_reads<TickLabels>({
      {R"("nextTo")", TickLabels::NextTo},
      {R"("NextTo")", std::nullopt, "unknown variant `NextTo`, expected one of `nextTo`, `high`, `low`, `none`"},
      {R"({"type":"nextTo"})", std::nullopt, "unknown variant `type`, expected one of `nextTo`, `high`, `low`, `none`"},
  });
  // With two names the message joins them with "or" instead of listing them after "one of".
  expect_reads<BarDirection>({
      {R"("col")", std::nullopt, "unknown variant `col`, expected `column` or `bar`"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
