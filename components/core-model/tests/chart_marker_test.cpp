/*
 * Tests chart markers and the data points that can carry them. Symbol names come first, then a
 * marker with its size, fill and line, then a point that refers to its position by `idx` and may
 * hold a marker. The shared helpers read each row, compare values or error messages, and check the
 * written text. A list of points is read at the end to show that the points are not merged or
 * sorted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_json_cases.hpp"
#include "core_model/chart/data_point.hpp"
#include "core_model/chart/marker.hpp"
#include "core_model/chart/marker_symbol.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using chart_cases::Path;

const std::string kSymbols =
    "expected one of `none`, `auto`, `circle`, `dash`, `diamond`, `dot`, `plus`, `square`, `star`, "
    "`triangle`, `x`";

TEST(MarkerSymbolNames, FromNameIsExact) {
  // Driven by the name table, so each symbol listed there must be found again by its own name.
  for (const auto& [symbol, name] : json::Enum<MarkerSymbol>::names) EXPECT_EQ(marker_symbol_from_name(name), symbol);
  // `picture` is refused like any unknown name, and so are a capital letter or a trailing space.
  for (std::string_view other : {"picture", "", "Circle", "X", "circle "})
    EXPECT_EQ(marker_symbol_from_name(other), std::nullopt) << other;
}

TEST(MarkerJson, Reads) {
  const Marker circle{MarkerSymbol::Circle, {}, {}, {}};
  // `symbol` is the only required field. The size is an unsigned 8-bit number: 0 and 255 are both
  // accepted, 256 fails as out of range and 2.5 as the wrong type. The fill is a plain `Fill`, so
  // a gradient is an unknown variant here.
  expect_reads<Marker>({
      {R"({"symbol":"circle","size":null})", circle},
      {R"({"symbol":"x","size":0})", Marker{MarkerSymbol::X, 0, {}, {}}},
      {R"({"symbol":"x","size":255})", Marker{MarkerSymbol::X, 255, {}, {}}},
      {R"(["square"])", Marker{MarkerSymbol::Square, {}, {}, {}}},
      {R"({"symbol":{"circle":null}})", circle},
      {R"({"symbol":{"circle":{}}})", circle, "", Path::Buffered},
      {R"({"symbol":"none","fill":{"type":"none"},"line":{}})",
       Marker{MarkerSymbol::None, {}, Fill{Fill::None{}}, LineFormat{}}},
      {R"({"size":5})", std::nullopt, "missing field `symbol`"},
      {R"({"symbol":"picture"})", std::nullopt, "unknown variant `picture`, " + kSymbols},
      {R"({"symbol":"x","size":256})", std::nullopt, "invalid value: integer `256`, expected u8"},
      {R"({"symbol":"x","size":2.5})", std::nullopt, "invalid type: floating point `2.5`, expected u8"},
      {R"({"symbol":"x","symbol":"x"})", std::nullopt, "duplicate field `symbol`"},
      {R"([])", std::nullopt, "invalid length 0, expected struct Marker with 4 elements"},
      {R"(["x",null,null,null,null])", std::nullopt, "invalid length 5, expected 4 elements in sequence",
       chart_cases::Path::Buffered},
      {R"({"symbol":"x","fill":{"type":"gradient"}})", std::nullopt,
       "unknown variant `gradient`, expected `none` or `solid`"},
      {R"("x")", std::nullopt, "invalid type: string \"x\", expected struct Marker"},
  });
  // A size of 0 is written back, whereas a null size is dropped: zero is a value and null means
  // unset. An empty `line` also stays, as `{}`.
  expect_round_trips<Marker>({
      {R"({"symbol":"auto"})", ""},
      {R"({"symbol":"circle","size":null})", R"({"symbol":"circle"})"},
      {R"({"symbol":"x","size":0})", ""},
      {R"({"line":{},"symbol":"dot"})", R"({"symbol":"dot","line":{}})"},
      {R"({"line":{"none":true},"fill":{"color":{"kind":"auto"},"type":"solid"},"size":7,"symbol":"star"})",
       R"({"symbol":"star","size":7,"fill":{"type":"solid","color":{"kind":"auto"}},"line":{"none":true}})"},
  });
}

TEST(DataPointJson, ReadsAndWrites) {
  // `idx` takes the full unsigned 32-bit range, so 4294967295 is read and both -1 and 4294967296
  // fail. In the array form nulls skip the fill and the line to reach the marker in fourth place.
  expect_reads<DataPoint>({
      {R"({"idx":3})", DataPoint{3, {}, {}, {}}},
      {R"({"idx":4294967295})", DataPoint{4294967295u, {}, {}, {}}},
      {R"([7,null,null,{"symbol":"none"}])", DataPoint{7, {}, {}, Marker{MarkerSymbol::None, {}, {}, {}}}},
      {R"({"idx":-1})", std::nullopt, "invalid value: integer `-1`, expected u32"},
      {R"({"idx":4294967296})", std::nullopt, "invalid value: integer `4294967296`, expected u32"},
      {R"({"fill":{"type":"none"}})", std::nullopt, "missing field `idx`"},
      {R"([])", std::nullopt, "invalid length 0, expected struct DataPoint with 4 elements"},
  });
  expect_round_trips<DataPoint>({
      {R"({"idx":3})", ""},
      {R"({"marker":{"symbol":"none"},"idx":7,"line":null})", R"({"idx":7,"marker":{"symbol":"none"}})"},
  });
  // A list keeps its order and its duplicates.
  const auto points = json::from_text<std::vector<DataPoint>>(R"([{"idx":2},{"idx":0},{"idx":2}])");
  // Stops the test if the list did not parse, because the checks below dereference the result.
  ASSERT_TRUE(points.has_value());
  // Three entries, although index 2 occurs twice: an `idx` is not treated as a unique key.
  EXPECT_EQ(points->size(), 3u);
  EXPECT_EQ(json::to_text(*points), R"([{"idx":2},{"idx":0},{"idx":2}])");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
