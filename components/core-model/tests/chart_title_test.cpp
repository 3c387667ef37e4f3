#include "core_model/chart/chart_title.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/legend.hpp"
#include "core_model/chart/manual_layout.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;

TEST(ManualLayoutJson, ReadsRequiredCornerAndOptionalSize) {
  expect_reads<ManualLayout>({
      {R"({"x":0.25,"y":0.1})", ManualLayout{0.25, 0.1, std::nullopt, std::nullopt}},
      {R"({"x":1,"y":0,"w":null,"h":0.5,"color":"red"})", ManualLayout{1.0, 0.0, std::nullopt, 0.5}},
      {R"([0.1,0.2])", ManualLayout{0.1, 0.2, std::nullopt, std::nullopt}},
      {R"([-0.25,3,1,2])", ManualLayout{-0.25, 3, 1.0, 2.0}},
      {R"({"y":0.1})", std::nullopt, "missing field `x`"},
      {R"({})", std::nullopt, "missing field `x`"},
      {R"({"x":0.1})", std::nullopt, "missing field `y`"},
      {R"({"x":null,"y":0})", std::nullopt, "invalid type: null, expected f64"},
      {R"({"x":"0.5","y":0})", std::nullopt, "invalid type: string \"0.5\", expected f64"},
      {R"([0.1])", std::nullopt, "invalid length 1, expected struct ManualLayout with 4 elements"},
      {R"([0,0,0,0,0])", std::nullopt, "invalid length 5, expected 4 elements in sequence",
       chart_cases::Path::Buffered},
      {R"("x")", std::nullopt, "invalid type: string \"x\", expected struct ManualLayout"},
  });
  expect_round_trips<ManualLayout>({
      {R"({"y":0.1,"x":0.25,"color":1})", R"({"x":0.25,"y":0.1})"},
      {R"({"x":1,"y":0,"h":2})", R"({"x":1.0,"y":0.0,"h":2.0})"},
  });
}

TEST(ManualLayoutEquality, ByValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE((ManualLayout{0.1, 0.2, 0.3, 0.4}) == (ManualLayout{0.1, 0.2, 0.3, 0.4}));
  EXPECT_FALSE((ManualLayout{0.1, 0.2, 0.3, std::nullopt}) == (ManualLayout{0.1, 0.2, std::nullopt, std::nullopt}));
  const ManualLayout odd{nan, 0, std::nullopt, std::nullopt};
  const ManualLayout copy = odd;
  EXPECT_FALSE(copy == odd);
  // A width that is not finite is written as null, which reads back as no width.
  EXPECT_EQ(json::to_text(ManualLayout{0, 0, nan, std::nullopt}), R"({"x":0.0,"y":0.0,"w":null})");
}

TEST(LegendJson, PositionIsRequired) {
  expect_reads<Legend>({
      {R"({"position":"left"})", Legend{LegendPosition::Left, false}},
      {R"(["top"])", Legend{LegendPosition::Top, false}},
      {R"(["top",true])", Legend{LegendPosition::Top, true}},
      {R"({"overlay":true})", std::nullopt, "missing field `position`"},
      {R"({"position":"left","position":"left"})", std::nullopt, "duplicate field `position`"},
      {R"({"position":"left","overlay":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"([])", std::nullopt, "invalid length 0, expected struct Legend with 2 elements"},
      {R"(true)", std::nullopt, "invalid type: boolean `true`, expected struct Legend"},
  });
  expect_round_trips<Legend>({
      {R"({"overlay":false,"position":"topRight"})", R"({"position":"topRight"})"},
      {R"({"position":"bottom","overlay":true})", ""},
  });
}

TEST(ChartTitleJson, EveryMemberIsOptional) {
  const ChartTitle empty{};
  expect_reads<ChartTitle>({
      {R"({})", empty},
      {R"([])", empty},
      {R"({"text":null,"textFormat":null,"layout":null})", empty},
      {R"([{"type":"literal","text":"T"},true])", ChartTitle{TextSource{TextSource::Literal{"T"}}, true, {}, {}}},
      {R"({"overlay":1})", std::nullopt, "invalid type: integer `1`, expected a boolean"},
      {R"({"text":"T"})", std::nullopt, "invalid type: string \"T\", expected internally tagged enum TextSource"},
      {R"([null,false,null,null,1])", std::nullopt, "invalid length 5, expected 4 elements in sequence",
       chart_cases::Path::Buffered},
      {R"(1)", std::nullopt, "invalid type: integer `1`, expected struct ChartTitle"},
  });
  expect_round_trips<ChartTitle>({
      {R"({"overlay":false})", "{}"},
      {R"({"textFormat":{}})", ""},
      {R"({"layout":{"x":0.5,"y":0.0},"overlay":true,"text":{"type":"ref","formula":"B1","cache":"Sales"}})",
       R"({"text":{"type":"ref","formula":"B1","cache":"Sales"},"overlay":true,"layout":{"x":0.5,"y":0.0}})"},
  });
  EXPECT_FALSE((ChartTitle{{}, false, TextFormat{}, {}}) == empty);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
