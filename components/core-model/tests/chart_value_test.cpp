#include "core_model/chart/chart_value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart_json_cases.hpp"
#include "core_model/chart/data_ref.hpp"
#include "core_model/chart/text_source.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using Values = std::vector<ChartValue>;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(ChartValueJson, ReadsByJsonType) {
  const std::string untagged = "data did not match any variant of untagged enum ChartValue";
  expect_reads<ChartValue>({
      {"2.5", ChartValue{2.5}},
      {"3", ChartValue{3.0}},
      {"3.0", ChartValue{3.0}},
      {"-0", ChartValue{0.0}},
      {"9007199254740993", ChartValue{9007199254740992.0}},
      {"18446744073709551616", ChartValue{18446744073709551616.0}},
      {R"("3")", ChartValue{std::string("3")}},
      {R"("")", ChartValue{std::string()}},
      {"null", ChartValue{Blank{}}},
      {"true", std::nullopt, untagged},
      {"[1]", std::nullopt, untagged},
      {"{}", std::nullopt, untagged},
      {"1e999", std::nullopt, "number out of range"},
  });
}

TEST(ChartValueJson, WritesNumbersTextsAndBlanks) {
  EXPECT_EQ(json::to_text(ChartValue{2.5}), "2.5");
  EXPECT_EQ(json::to_text(ChartValue{std::string("a\"b")}), R"("a\"b")");
  EXPECT_EQ(json::to_text(ChartValue{Blank{}}), "null");
  for (double v : {kNaN, kInf, -kInf}) EXPECT_EQ(json::to_text(ChartValue{v}), "null");
  const Values list{ChartValue{kNaN}, ChartValue{1.0}};
  EXPECT_EQ(json::to_text(list), "[null,1.0]");
  EXPECT_TRUE(*json::from_text<Values>(json::to_text(list)) == (Values{ChartValue{Blank{}}, ChartValue{1.0}}));
  EXPECT_EQ(json::to_text(Values{}), "[]");
}

TEST(ChartValueJson, ListsAreArraysOnly) {
  expect_reads<Values>({
      {R"([null,"a",0])", Values{ChartValue{Blank{}}, ChartValue{std::string("a")}, ChartValue{0.0}}},
      {"{}", std::nullopt, "invalid type: map, expected a sequence"},
      {R"([1,false])", std::nullopt, "data did not match any variant of untagged enum ChartValue"},
  });
}

TEST(ChartValueEquality, ByVariantAndValue) {
  EXPECT_FALSE(ChartValue{kNaN} == ChartValue{kNaN});
  EXPECT_TRUE(ChartValue{0.0} == ChartValue{-0.0});
  EXPECT_FALSE(ChartValue{3.0} == ChartValue{std::string("3")});
  EXPECT_FALSE(ChartValue{std::string()} == ChartValue{Blank{}});
  EXPECT_TRUE(*json::from_text<Values>(R"([null,"a",0])") == *json::from_text<Values>(R"([null,"a",-0])"));
  EXPECT_FALSE((Values{ChartValue{kNaN}}) == (Values{ChartValue{kNaN}}));
  EXPECT_FALSE((Values{ChartValue{1.0}}) == (Values{ChartValue{1.0}, ChartValue{2.0}}));
}

TEST(DataRefJson, ReadsReferencesAndLiterals) {
  const DataRef no_cache{DataRef::Ref{"Sheet1!$B$2:$B$4", std::nullopt}};
  const DataRef empty_cache{DataRef::Ref{"Sheet1!$B$2:$B$4", Values{}}};
  expect_reads<DataRef>({
      {R"({"type":"ref","formula":"Sheet1!$B$2:$B$4"})", no_cache},
      {R"({"formula":"Sheet1!$B$2:$B$4","type":"ref","values":[1]})", no_cache},
      {R"({"type":"ref","formula":"Sheet1!$B$2:$B$4","cache":null})", no_cache},
      {R"({"type":"ref","formula":"Sheet1!$B$2:$B$4","cache":[]})", empty_cache},
      {R"(["ref","Sheet1!$B$2:$B$4"])", no_cache},
      {R"(["literal",[1,"x",null]])",
       DataRef{DataRef::Literal{{ChartValue{1.0}, ChartValue{std::string("x")}, ChartValue{Blank{}}}}}},
      {R"({"type":"literal","values":[]})", DataRef{DataRef::Literal{}}},
      {R"({"type":"literal"})", std::nullopt, "missing field `values`"},
      {R"({"type":"ref"})", std::nullopt, "missing field `formula`"},
      {R"({"formula":"A1"})", std::nullopt, "missing field `type`"},
      {R"([])", std::nullopt, "missing field `type`"},
      {R"({"type":"ref","type":"ref","formula":"A1"})", std::nullopt, "duplicate field `type`"},
      {R"({"type":"ref","formula":"A1","formula":"A1"})", std::nullopt, "duplicate field `formula`"},
      {R"({"type":"Ref","formula":"A1"})", std::nullopt, "unknown variant `Ref`, expected `ref` or `literal`"},
      {R"(["literal"])", std::nullopt, "invalid length 0, expected struct variant DataRef::Literal with 1 element"},
      {R"(["ref","A1",[],1])", std::nullopt, "invalid length 3, expected 2 elements in sequence"},
      {R"({"type":"ref","formula":"A1","cache":{}})", std::nullopt, "invalid type: map, expected a sequence"},
      {R"({"type":"literal","values":[true]})", std::nullopt,
       "data did not match any variant of untagged enum ChartValue"},
      {R"("ref")", std::nullopt, "invalid type: string \"ref\", expected internally tagged enum DataRef"},
      {R"(null)", std::nullopt, "invalid type: null, expected internally tagged enum DataRef"},
  });
}

TEST(DataRefJson, WritesTypeFirstAndTheCacheOnlyWhenPresent) {
  expect_round_trips<DataRef>({
      {R"({"formula":"A1","type":"ref"})", R"({"type":"ref","formula":"A1"})"},
      {R"({"type":"ref","formula":"","cache":[]})", ""},
      {R"({"type":"ref","formula":"A1","cache":[1.0,"b",null]})", ""},
      {R"({"type":"literal","values":[]})", ""},
  });
}

TEST(DataRefEquality, CachesFormulasAndNumbers) {
  const DataRef a{DataRef::Ref{"A1", std::nullopt}};
  EXPECT_FALSE(a == (DataRef{DataRef::Ref{"A1", Values{}}}));
  EXPECT_FALSE(a == (DataRef{DataRef::Ref{"a1", std::nullopt}}));
  EXPECT_FALSE(a == (DataRef{DataRef::Ref{"A1 ", std::nullopt}}));
  const DataRef nan{DataRef::Literal{{ChartValue{kNaN}}}};
  const DataRef copy = nan;
  EXPECT_FALSE(copy == nan);
  EXPECT_TRUE((DataRef{DataRef::Literal{{ChartValue{0.0}}}}) == (DataRef{DataRef::Literal{{ChartValue{-0.0}}}}));
}

TEST(TextSourceJson, ReadsLiteralsAndReferences) {
  expect_reads<TextSource>({
      {R"({"type":"literal","text":"Sales"})", TextSource{TextSource::Literal{"Sales"}}},
      {R"({"cache":"Sales","formula":"Sheet1!$B$1","type":"ref"})",
       TextSource{TextSource::Ref{"Sheet1!$B$1", std::string("Sales")}}},
      {R"({"type":"ref","formula":"B1","cache":null})", TextSource{TextSource::Ref{"B1", std::nullopt}}},
      {R"(["literal",""])", TextSource{TextSource::Literal{""}}},
      {R"({"type":1,"formula":"B1"})", TextSource{TextSource::Ref{"B1", std::nullopt}}, "",
       chart_cases::Path::Buffered},
      {R"({"type":"literal"})", std::nullopt, "missing field `text`"},
      {R"({"type":"ref","formula":"B1","cache":["x"]})", std::nullopt, "invalid type: sequence, expected a string"},
      {R"({"type":"text","text":"x"})", std::nullopt, "unknown variant `text`, expected `literal` or `ref`"},
      {R"(5)", std::nullopt, "invalid type: integer `5`, expected internally tagged enum TextSource"},
  });
  expect_round_trips<TextSource>({
      {R"({"text":"","type":"literal"})", R"({"type":"literal","text":""})"},
      {R"({"type":"ref","formula":"B1","cache":"Sales"})", ""},
  });
  EXPECT_FALSE((TextSource{TextSource::Literal{"Sales"}}) == (TextSource{TextSource::Ref{"B1", std::string("Sales")}}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
