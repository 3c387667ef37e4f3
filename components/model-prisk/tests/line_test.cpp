#include "model_prisk/shape/line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::shape::LineCompound;
using model_prisk::shape::LineDash;
using prisk_test::expect_reads;
using prisk_test::rewritten;

constexpr const char* kDefaultJson = R"({"fill":{"kind":"none"},"width":12700,"dash":"solid"})";

Line line(auto change) {
  Line l;
  change(l);
  return l;
}

TEST(LineJson, ReadingRules) {
  expect_reads<Line>({
      {"{}", Line{}},
      {"[]", Line{}},
      {R"({"width":0})", line([](Line& l) { l.width = 0; })},
      {R"({"width":25400,"color":"FF0000"})", line([](Line& l) { l.width = 25400; })},
      {R"([{"kind":"none"},9525])", line([](Line& l) { l.width = 9525; })},
      {R"([{"kind":"solid","value":{"kind":"auto"}},-1,"dot","thinThick"])", line([](Line& l) {
         l.fill = Fill{Color{}};
         l.width = -1;
         l.dash = LineDash::Dot;
         l.compound = LineCompound::ThinThick;
       })},
      {R"({"compound":"thickThin","dash":"dash"})", line([](Line& l) {
         l.compound = LineCompound::ThickThin;
         l.dash = LineDash::Dash;
       })},
      {R"({"dash":"Dash"})", std::nullopt},
      {R"({"dash":"dashDot"})", std::nullopt},
      {R"({"compound":"thickthin"})", std::nullopt},
      {R"({"width":12700.5})", std::nullopt},
      {R"({"width":"12700"})", std::nullopt},
      {R"({"width":12700,"width":25400})", std::nullopt},
      {R"({"fill":{"kind":"solid"}})", std::nullopt},
      {R"([{"kind":"none"},12700,"solid","single",1])", std::nullopt},
      {R"("solid")", std::nullopt},
      {R"(null)", std::nullopt},
  });
  auto unset = json::from_text<std::optional<Line>>("null");
  ASSERT_TRUE(unset.has_value());
  EXPECT_FALSE(unset->has_value());
}

TEST(LineJson, CompoundIsTheOnlyKeyLeftOut) {
  EXPECT_EQ(json::to_text(Line{}), kDefaultJson);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{}", kDefaultJson},
      {"[]", kDefaultJson},
      {R"({"compound":"single"})", kDefaultJson},
      {R"({"width":0})", R"({"fill":{"kind":"none"},"width":0,"dash":"solid"})"},
      {R"({"compound":"triple"})", R"({"fill":{"kind":"none"},"width":12700,"dash":"solid","compound":"triple"})"},
      {R"({"fill":{"kind":"solid","value":{"kind":"rgb","value":"FF0000"}},"width":25400,"dash":"dash","compound":"double"})",
       R"({"fill":{"kind":"solid","value":{"kind":"rgb","value":"FF0000"}},"width":25400,"dash":"dash","compound":"double"})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<Line>(in), out) << in;
}

TEST(Line, EqualityComparesAllFour) {
  EXPECT_NE(Line{}, line([](Line& l) { l.compound = LineCompound::Double; }));
  EXPECT_NE(Line{}, line([](Line& l) { l.width = 1; }));
  EXPECT_NE(Line{}, line([](Line& l) { l.fill = Fill{Color{Rgb{}}}; }));
  EXPECT_EQ(Line{}, line([](Line& l) { l.fill = Fill{Fill::None{}}; }));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
