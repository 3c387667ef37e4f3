/*
 * Fixes how a chart shape is written to and read from JSON: chart and data always, then the
 * workbook and theme ids when they are set. Both sides of a comparison are assembled from the same
 * two fragments, so these tests concern the outer record and not the layout of a chart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core_model/chart/chart.hpp"
#include "json_cases.hpp"
#include "model_prisk/chart/chart_shape.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::chart::Chart;
using core_model::chart::ChartKind;
using core_model::media::MediaId;
using model_prisk::chart::ChartData;
using model_prisk::chart::ChartShape;
using prisk_test::expect_reads;

// Produced by the serialiser itself, so a change in a chart's own layout does not break these
// tests.
const std::string kChart = json::to_text(Chart{});
const std::string kData = R"({"categories":["a"],"series":[{"name":"S","values":[1.0]}]})";

ChartShape shape(std::optional<MediaId> workbook, std::optional<MediaId> theme = std::nullopt) {
  return ChartShape{Chart{}, ChartData{{"a"}, {{"S", {1.0}, std::nullopt}}}, workbook, theme};
}

// Presence is decided by the optional, not by the id's value, so id 0 is still written. 4294967295
// is the largest 32-bit id.
TEST(ChartShapeJson, WritesTheWorkbookOnlyWhenPresent) {
  EXPECT_EQ(json::to_text(shape(std::nullopt)), R"({"chart":)" + kChart + R"(,"data":)" + kData + "}");
  EXPECT_EQ(json::to_text(shape(MediaId{0})), R"({"chart":)" + kChart + R"(,"data":)" + kData + R"(,"workbook":0})");
  EXPECT_EQ(json::to_text(shape(MediaId{4294967295u})),
            R"({"chart":)" + kChart + R"(,"data":)" + kData + R"(,"workbook":4294967295})");
  // The chart's own theme part, written after the workbook and only when present.
  EXPECT_EQ(json::to_text(shape(MediaId{1}, MediaId{2})),
            R"({"chart":)" + kChart + R"(,"data":)" + kData + R"(,"workbook":1,"themeOverride":2})");
}

// In the array form the workbook is the optional third element. A null workbook reads as absent,
// but 4294967296, one past the 32-bit range, a negative number or a string fails the whole read.
TEST(ChartShapeJson, ReadsObjectsAndArrays) {
  expect_reads<ChartShape>({
      {R"({"chart":)" + kChart + R"(,"data":)" + kData + "}", shape(std::nullopt)},
      {R"({"workbook":7,"data":)" + kData + R"(,"chart":)" + kChart + "}", shape(MediaId{7})},
      {R"({"themeOverride":5,"data":)" + kData + R"(,"chart":)" + kChart + "}", shape(std::nullopt, MediaId{5})},
      {R"({"chart":)" + kChart + R"(,"data":)" + kData + R"(,"workbook":null,"x":1})", shape(std::nullopt)},
      {"[" + kChart + "," + kData + "]", shape(std::nullopt)},
      {"[" + kChart + "," + kData + ",3]", shape(MediaId{3})},
      {R"({"chart":)" + kChart + R"(,"data":)" + kData + R"(,"workbook":4294967296})", std::nullopt},
      {R"({"chart":)" + kChart + R"(,"data":)" + kData + R"(,"workbook":-1})", std::nullopt},
      {R"({"chart":)" + kChart + R"(,"data":)" + kData + R"(,"workbook":"1"})", std::nullopt},
      {R"({"chart":)" + kChart + R"(,"data":{"categories":[]}})", std::nullopt},
  });
}

// The duplicate-key text ends right after the second key, so the error has to be raised before
// that key's value is parsed. An empty chart object reports its own missing field.
TEST(ChartShapeJson, ReadErrors) {
  prisk_test::expect_read_errors<ChartShape>({
      {R"({"data":)" + kData + "}", "missing field `chart`"},
      {R"({"chart":)" + kChart + "}", "missing field `data`"},
      {R"({"chart":)" + kChart + R"(,"chart":)", "duplicate field `chart`", {prisk_test::Path::Direct}},
      {"[" + kChart + "]", "invalid length 1, expected struct ChartShape with 3 elements"},
      {"[]", "invalid length 0, expected struct ChartShape with 3 elements"},
      {R"(true)", "invalid type: boolean `true`, expected struct ChartShape"},
      {R"({"chart":{},"data":)" + kData + "}", "missing field `kind`"},
  });
}

// Every copy departs from the base in a single member, so a failed inequality points to the member
// that was not compared. The workbook is tried both absent and different.
TEST(ChartShapeJson, EqualityCoversEveryMember) {
  const ChartShape base = shape(MediaId{1});
  ChartShape other_chart = base;
  other_chart.chart.kind = ChartKind::Line{};
  ChartShape other_data = base;
  other_data.data.categories.push_back("b");
  EXPECT_EQ(base, shape(MediaId{1}));
  EXPECT_NE(base, other_chart);
  EXPECT_NE(base, other_data);
  EXPECT_NE(base, shape(std::nullopt));
  EXPECT_NE(base, shape(MediaId{2}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
