/*
 * Checks how DataTable and UpDownBars read from JSON and what they write back. The cases are
 * tables passed to expect_reads and expect_round_trips. A read case pairs an input with the
 * expected value, or with nullopt and the error message; a round-trip case pairs it with the
 * expected output, left empty when the text should come back unchanged.
 */
#include <gtest/gtest.h>

#include "chart_json_cases.hpp"
#include "core_model/chart/data_table.hpp"
#include "core_model/chart/up_down_bars.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;

TEST(DataTableJson, BordersDefaultToOn) {
  const DataTable fresh{};
  EXPECT_TRUE(fresh.horizontal && fresh.vertical && fresh.outline && !fresh.keys && !fresh.text_format);
  // An array fills the members in declaration order and may stop early: [false,false] clears
  // horizontal and vertical and leaves outline true. Null is accepted for the optional textFormat
  // but not for a boolean.
  expect_reads<DataTable>({
      {R"({})", fresh},
      {R"([])", fresh},
      {R"({"horizontal":true,"textFormat":null})", fresh},
      {R"([false,false])", DataTable{false, false, true, false, {}}},
      {R"({"keys":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"outline":0})", std::nullopt, "invalid type: integer `0`, expected a boolean"},
      {R"({"keys":true,"keys":true})", std::nullopt, "duplicate field `keys`"},
      {R"([true,true,true,false,null,1])", std::nullopt, "invalid length 6, expected 5 elements in sequence",
       chart_cases::Path::Buffered},
      {R"(null)", std::nullopt, "invalid type: null, expected struct DataTable"},
  });
  // A member equal to its default is left out, so "horizontal":true writes {}.
  expect_round_trips<DataTable>({
      {R"({})", ""},
      {R"({"horizontal":true})", "{}"},
      {R"({"keys":true,"horizontal":false})", R"({"horizontal":false,"keys":true})"},
      {R"({"textFormat":{},"outline":false,"vertical":false})",
       R"({"vertical":false,"outline":false,"textFormat":{}})"},
  });
}

TEST(UpDownBarsJson, EveryMemberIsOptional) {
  // gapWidth is an unsigned 16-bit number: 65536 and -1 fail as invalid values, 1.5 as an invalid
  // type.
  expect_reads<UpDownBars>({
      {R"({})", UpDownBars{}},
      {R"([])", UpDownBars{}},
      {R"({"up":null,"down":null,"gapWidth":null})", UpDownBars{}},
      {R"([500,{"shadow":true}])", UpDownBars{500, ShapeFormat{{}, {}, true}, {}}},
      {R"({"gapWidth":1000})", UpDownBars{1000, {}, {}}},
      {R"({"gapWidth":65536})", std::nullopt, "invalid value: integer `65536`, expected u16"},
      {R"({"gapWidth":-1})", std::nullopt, "invalid value: integer `-1`, expected u16"},
      {R"({"gapWidth":1.5})", std::nullopt, "invalid type: floating point `1.5`, expected u16"},
      {R"({"up":{},"up":{}})", std::nullopt, "duplicate field `up`"},
      {R"([null,null,null,null])", std::nullopt, "invalid length 4, expected 3 elements in sequence",
       chart_cases::Path::Buffered},
  });
  // A gapWidth of 0 is written, since only an unset one is left out.
  expect_round_trips<UpDownBars>({
      {R"({})", ""},
      {R"({"gapWidth":0})", ""},
      {R"({"up":null,"gapWidth":150})", R"({"gapWidth":150})"},
      {R"({"down":{"fill":{"type":"none"}},"up":{}})", R"({"up":{},"down":{"fill":{"type":"none"}}})"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
