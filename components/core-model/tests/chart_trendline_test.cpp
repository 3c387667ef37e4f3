#include <gtest/gtest.h>

#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/trendline.hpp"
#include "core_model/chart/trendline_kind.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using chart_cases::Path;

const std::string kKinds =
    "expected one of `linear`, `exponential`, `logarithmic`, `power`, `polynomial`, `movingAverage`";

TEST(TrendlineKindJson, Reads) {
  expect_reads<TrendlineKind>({
      {R"({"type":"linear"})", TrendlineKind{TrendlineKind::Linear{}}},
      {R"({"type":"power","order":3})", TrendlineKind{TrendlineKind::Power{}}},
      {R"({"order":3,"extra":1,"type":"polynomial"})", TrendlineKind{TrendlineKind::Polynomial{3}}},
      {R"({"type":"polynomial","order":0})", TrendlineKind{TrendlineKind::Polynomial{0}}},
      {R"({"type":"movingAverage","period":4294967295})", TrendlineKind{TrendlineKind::MovingAverage{4294967295u}}},
      {R"(["movingAverage",2])", TrendlineKind{TrendlineKind::MovingAverage{2}}},
      {R"(["exponential"])", TrendlineKind{TrendlineKind::Exponential{}}},
      {R"({"type":4,"order":2})", TrendlineKind{TrendlineKind::Polynomial{2}}, "", Path::Buffered},
      {R"({"type":4,"order":2})", std::nullopt, "invalid type: integer `4`, expected variant identifier", Path::Direct},
      {R"({"type":6})", std::nullopt, "invalid value: integer `6`, expected variant index 0 <= i < 6", Path::Buffered},
      {R"("linear")", std::nullopt, "invalid type: string \"linear\", expected internally tagged enum TrendlineKind"},
      {R"(null)", std::nullopt, "invalid type: null, expected internally tagged enum TrendlineKind"},
      {R"({"type":"polynomial"})", std::nullopt, "missing field `order`"},
      {R"({"type":"movingAverage"})", std::nullopt, "missing field `period`"},
      {R"({"type":"polynomial","order":300})", std::nullopt, "invalid value: integer `300`, expected u8"},
      {R"({"type":"movingAverage","period":-1})", std::nullopt, "invalid value: integer `-1`, expected u32"},
      {R"({"type":"polynomial","order":2,"order":2})", std::nullopt, "duplicate field `order`"},
      {R"({"order":2})", std::nullopt, "missing field `type`"},
      {R"([])", std::nullopt, "missing field `type`"},
      {R"({"type":"Linear"})", std::nullopt, "unknown variant `Linear`, " + kKinds},
      {R"(["polynomial"])", std::nullopt,
       "invalid length 0, expected struct variant TrendlineKind::Polynomial with 1 element"},
      {R"(["movingAverage",2,3])", std::nullopt, "invalid length 2, expected 1 element in sequence"},
  });
}

TEST(TrendlineJson, Reads) {
  const Trendline linear{};
  expect_reads<Trendline>({
      {R"({"kind":{"type":"linear"}})", linear},
      {R"({"kind":["linear"],"name":null,"line":null})", linear},
      {R"([["linear"]])", linear},
      {R"({"kind":["linear"],"name":""})", Trendline{TrendlineKind{}, std::string(), false, false, {}}},
      {R"([["polynomial",3],"Fit",true,true,{}])",
       Trendline{TrendlineKind{TrendlineKind::Polynomial{3}}, std::string("Fit"), true, true, LineFormat{}}},
      {R"({"name":"x","displayEquation":true,"displayRSquared":true,"line":{}})", std::nullopt, "missing field `kind`"},
      {R"({"kind":"linear"})", std::nullopt,
       "invalid type: string \"linear\", expected internally tagged enum TrendlineKind"},
      {R"({"kind":["linear"],"displayEquation":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"kind":["linear"],"kind":["linear"]})", std::nullopt, "duplicate field `kind`"},
      {R"([])", std::nullopt, "invalid length 0, expected struct Trendline with 5 elements"},
      {R"([["linear"],null,false,false,null,1])", std::nullopt, "invalid length 6, expected 5 elements in sequence",
       chart_cases::Path::Buffered},
  });
}

TEST(TrendlineJson, Writes) {
  EXPECT_EQ(json::to_text(Trendline{}), R"({"kind":{"type":"linear"}})");
  expect_round_trips<Trendline>({
      {R"({"displayEquation":true,"kind":{"order":3,"type":"polynomial"}})",
       R"({"kind":{"type":"polynomial","order":3},"displayEquation":true})"},
      {R"({"kind":["linear"],"name":""})", R"({"kind":{"type":"linear"},"name":""})"},
      {R"({"kind":["linear"],"name":null})", R"({"kind":{"type":"linear"}})"},
      {R"({"line":{"dash":"dot"},"displayRSquared":true,"name":"T","kind":["movingAverage",5]})",
       R"({"kind":{"type":"movingAverage","period":5},"name":"T","displayRSquared":true,"line":{"dash":"dot"}})"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
