#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/text_format.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using core_model::color::AutoColor;
using core_model::color::Color;

TEST(TextFormatJson, Reads) {
  TextFormat arial;
  arial.font = "Arial";
  arial.size = 10.5;
  TextFormat turned;
  turned.rotation = -90;
  expect_reads<TextFormat>({
      {R"({})", TextFormat{}},
      {R"({"bold":null,"font":null,"size":null,"color":null,"unknown":[1]})", TextFormat{}},
      {R"(["Arial",10.5])", arial},
      {R"({"size":10.5,"font":"Arial"})", arial},
      {R"({"rotation":-90})", turned},
      {R"({"rotation":45.0})", std::nullopt, "invalid type: floating point `45.0`, expected i32"},
      {R"({"rotation":2147483648})", std::nullopt, "invalid value: integer `2147483648`, expected i32"},
      {R"({"size":"12"})", std::nullopt, "invalid type: string \"12\", expected f64"},
      {R"({"bold":"yes"})", std::nullopt, "invalid type: string \"yes\", expected a boolean"},
      {R"({"font":1})", std::nullopt, "invalid type: integer `1`, expected a string"},
      {R"({"italic":true,"italic":true})", std::nullopt, "duplicate field `italic`"},
      {R"([null,null,null,null,null,null,null])", std::nullopt, "invalid length 7, expected 6 elements in sequence",
       chart_cases::Path::Buffered},
      {R"(true)", std::nullopt, "invalid type: boolean `true`, expected struct TextFormat"},
  });
}

TEST(TextFormatJson, WritesWhatIsPresentInOrder) {
  expect_round_trips<TextFormat>({
      {R"({})", ""},
      {R"({"bold":false})", ""},
      {R"({"bold":null})", "{}"},
      {R"({"size":12})", R"({"size":12.0})"},
      {R"({"rotation":-90})", ""},
      {R"({"font":""})", ""},
      {R"({"color":{"kind":"auto"},"font":"Arial"})", R"({"font":"Arial","color":{"kind":"auto"}})"},
      {R"({"rotation":5,"italic":true,"bold":true,"size":9,"font":"F","color":{"kind":"auto"}})",
       R"({"font":"F","size":9.0,"bold":true,"italic":true,"color":{"kind":"auto"},"rotation":5})"},
  });
  TextFormat odd;
  odd.size = std::numeric_limits<double>::infinity();
  EXPECT_EQ(json::to_text(odd), R"({"size":null})");
  EXPECT_TRUE(json::from_text<TextFormat>(json::to_text(odd))->is_empty());
}

TEST(TextFormatEmpty, LooksAtPresenceOnly) {
  const TextFormat empty{};
  EXPECT_TRUE(empty.is_empty());
  for (const char* text : {R"({"bold":false})", R"({"rotation":0})", R"({"size":0})", R"({"font":""})",
                           R"({"italic":false})", R"({"color":{"kind":"auto"}})"}) {
    auto f = json::from_text<TextFormat>(text);
    ASSERT_TRUE(f.has_value()) << text;
    EXPECT_FALSE(f->is_empty()) << text;
    EXPECT_FALSE(*f == empty) << text;
  }
  TextFormat off;
  off.bold = false;
  EXPECT_FALSE(off == empty);
  TextFormat nan_size;
  nan_size.size = std::numeric_limits<double>::quiet_NaN();
  const TextFormat copy = nan_size;
  EXPECT_FALSE(copy == nan_size);
  TextFormat coloured;
  coloured.color = Color{AutoColor{}};
  EXPECT_TRUE(coloured == coloured);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
