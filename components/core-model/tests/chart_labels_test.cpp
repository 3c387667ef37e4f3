/*
 * Covers chart data labels from the inside out: the position names, the label of a single point,
 * then the label set that holds such points. Positions have two spellings, one looked up by
 * `label_position_from_ooxml_name` and one used in JSON, and the tests keep them apart. The JSON
 * rows go through the shared read and round-trip helpers. Equality is tested on its own, because
 * it depends on the order of points and on NaN.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/data_labels.hpp"
#include "core_model/chart/label_position.hpp"
#include "core_model/chart/point_label.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using chart_cases::Path;

const std::string kPositions =
    "expected one of `bestFit`, `bottom`, `center`, `insideBase`, `insideEnd`, `left`, `outsideEnd`, "
    "`right`, `top`";

TEST(LabelPositionNames, FromOoxmlName) {
  // Parallel to `json::Enum<LabelPosition>::names`: entry i here must name the value at entry i
  // there, so reordering either list breaks the test. The loop runs over this array, so a position
  // added at the end of `names` is not covered until its short name is added here.
  const std::string_view ooxml[] = {"bestFit", "b", "ctr", "inBase", "inEnd", "l", "outEnd", "r", "t"};
  for (std::size_t i = 0; i < std::size(ooxml); ++i)
    EXPECT_EQ(label_position_from_ooxml_name(ooxml[i]), json::Enum<LabelPosition>::names[i].first) << ooxml[i];
  // JSON spellings such as `top` and `center` must not match, nor may a change of case; `bestFit`
  // is the one name in the list above that is also a JSON spelling.
  for (std::string_view other : {"", "B", "top", "outsideEnd", "bestfit", "BestFit", "center"})
    EXPECT_EQ(label_position_from_ooxml_name(other), std::nullopt) << other;
}

TEST(LabelPositionJson, NamesOnly) {
  // The opposite check: the short form `ctr` fails in JSON. `{"center":null}` is accepted on both
  // paths, but `{"center":{}}` is expected to work only from buffered content.
  expect_reads<LabelPosition>({
      {R"("outsideEnd")", LabelPosition::OutsideEnd},
      {R"({"center":null})", LabelPosition::Center},
      {R"({"center":{}})", LabelPosition::Center, "", Path::Buffered},
      {R"("Center")", std::nullopt, "unknown variant `Center`, " + kPositions},
      {R"("ctr")", std::nullopt, "unknown variant `ctr`, " + kPositions},
      {R"(6)", std::nullopt, "expected value", Path::Direct},
      {R"(6)", std::nullopt, "invalid type: integer `6`, expected string or map", Path::Buffered},
  });
}

TEST(PointLabelJson, ReadsAndWrites) {
  PointLabel four;
  four.idx = 4;
  PointLabel last;
  // The largest 32-bit unsigned value, 2^32 - 1. The row with 4294967296, one more, must fail.
  last.idx = 4294967295u;
  // Only `idx` is required, so `[4]` is a complete label although the array form has 11 elements.
  // Null clears the optional fields, but `delete` is a plain boolean and refuses it.
  expect_reads<PointLabel>({
      {R"([4])", four},
      {R"({"idx":4,"position":null,"numberFormat":null,"textFormat":null,"layout":null})", four},
      {R"({"idx":4294967295})", last},
      {R"({})", std::nullopt, "missing field `idx`"},
      {R"([])", std::nullopt, "invalid length 0, expected struct PointLabel with 11 elements"},
      {R"({"idx":-1})", std::nullopt, "invalid value: integer `-1`, expected u32"},
      {R"({"idx":4294967296})", std::nullopt, "invalid value: integer `4294967296`, expected u32"},
      {R"({"idx":1.5})", std::nullopt, "invalid type: floating point `1.5`, expected u32"},
      {R"({"idx":null})", std::nullopt, "invalid type: null, expected u32"},
      {R"({"idx":0,"delete":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"idx":0,"layout":{"y":0}})", std::nullopt, "missing field `x`"},
      {R"({"idx":0,"position":6})", std::nullopt, "expected value", Path::Direct},
  });
  // False flags are dropped, while a `textFormat` that is present but empty is kept as `{}`.
  expect_round_trips<PointLabel>({
      {R"({"idx":3})", ""},
      {R"({"showValue":true,"delete":true,"idx":2})", R"({"idx":2,"delete":true,"showValue":true})"},
      {R"({"layout":{"x":0.1,"y":0.2},"textFormat":{},"numberFormat":"0%","position":"top","showRange":true,)"
       R"("showSeries":true,"showCategory":true,"showPercent":true,"idx":1})",
       R"({"idx":1,"showPercent":true,"showCategory":true,"showSeries":true,"showRange":true,"position":"top",)"
       R"("numberFormat":"0%","textFormat":{},"layout":{"x":0.1,"y":0.2}})"},
  });
}

TEST(DataLabelsJson, ReadsAndWrites) {
  const DataLabels defaults{};
  // Nothing is required, so `{}` and `[]` give the defaults, and the keys `separator` and
  // `bubbleSize` are ignored. `points` is a list and not an optional value, so null fails there
  // while `position` accepts it.
  expect_reads<DataLabels>({
      {R"({})", defaults},
      {R"([])", defaults},
      {R"({"separator":", ","bubbleSize":true})", defaults},
      {R"({"position":null,"numberFormat":null,"range":null,"textFormat":null})", defaults},
      {R"({"points":null})", std::nullopt, "invalid type: null, expected a sequence"},
      {R"({"showValue":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"points":[{}]})", std::nullopt, "missing field `idx`"},
      {R"({"range":{"type":"ref"}})", std::nullopt, "missing field `formula`"},
      {R"({"showValue":true,"showValue":true})", std::nullopt, "duplicate field `showValue`"},
      {R"([false,false,false,false,false,null,null,null,false,false,null,[],1])", std::nullopt,
       "invalid length 13, expected 12 elements in sequence", chart_cases::Path::Buffered},
      {R"("all")", std::nullopt, "invalid type: string \"all\", expected struct DataLabels"},
  });
  // An empty `points` list is not written, which lets `{}` come back as `{}`.
  expect_round_trips<DataLabels>({
      {R"({})", ""},
      {R"({"showValue":true,"position":"outsideEnd","points":[{"idx":2,"delete":true}]})", ""},
      {R"({"points":[{"idx":2,"delete":true}],"position":"outsideEnd","showValue":true})",
       R"({"showValue":true,"position":"outsideEnd","points":[{"idx":2,"delete":true}]})"},
      {R"({"textFormat":{"bold":true},"leaderLines":true,"showRange":true,"range":{"type":"ref","formula":"C2:C4"},)"
       R"("numberFormat":"0.0","showLegendKey":true,"showSeries":true,"showCategory":true,"showPercent":true})",
       R"({"showPercent":true,"showCategory":true,"showSeries":true,"showLegendKey":true,"numberFormat":"0.0",)"
       R"("range":{"type":"ref","formula":"C2:C4"},"showRange":true,"leaderLines":true,"textFormat":{"bold":true}})"},
  });
}

TEST(DataLabelsEquality, OrderAndNumbersCount) {
  // Both sets hold the same two points in swapped order, so they differ only if order counts.
  const auto a = *json::from_text<DataLabels>(R"({"points":[{"idx":1},{"idx":2}]})");
  const auto b = *json::from_text<DataLabels>(R"({"points":[{"idx":2},{"idx":1}]})");
  EXPECT_FALSE(a == b);
  DataLabels nan;
  // The optional text format has to be given a value before its `size` can be set through `->`.
  nan.text_format = TextFormat{};
  nan.text_format->size = std::numeric_limits<double>::quiet_NaN();
  const DataLabels copy = nan;
  EXPECT_FALSE(copy == nan);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
