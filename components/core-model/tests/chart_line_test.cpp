/*
 * Tests the dash names and the line format built on them. Names are checked against the enum's own
 * name table, then whole formats are read, written and compared. The recurring rule is that an
 * unset member differs from one set to zero, in the written text as well as in equality.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/line_dash.hpp"
#include "core_model/chart/line_format.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using chart_cases::Path;
using core_model::color::AutoColor;
using core_model::color::Color;
using core_model::color::Rgb;

// Has to list the names in the order of the error message, since the rows compare the whole text.
const std::string kDashes =
    "expected one of `solid`, `dot`, `dash`, `lgDash`, `dashDot`, `lgDashDot`, `lgDashDotDot`, `sysDash`, "
    "`sysDot`, "
    "`sysDashDot`, `sysDashDotDot`";

TEST(LineDashNames, FromNameIsExact) {
  // Walks the name table itself, so a dash added there is checked without a change here: its name
  // must look up to the same value, and the value must be written as that name in quotes.
  for (const auto& [dash, name] : json::Enum<LineDash>::names) {
    EXPECT_EQ(line_dash_from_name(name), dash) << name;
    EXPECT_EQ(json::to_text(dash), "\"" + std::string(name) + "\"");
  }
  // Matching covers the whole name and its case, so a leading space, a mere prefix like `sys` and
  // a longer name all fail.
  for (std::string_view other : {"", "SysDash", "SYSDASH", "sysdash", " sysDash", "sys", "lgDashDotDotDot"})
    EXPECT_EQ(line_dash_from_name(other), std::nullopt) << other;
}

TEST(LineFormatJson, Reads) {
  const LineFormat off{true, {}, {}, {}};
  // The array order is `none`, `color`, `width`, `dash`, and missing elements stay unset, so
  // `[true]` equals `off`. Widths are signed 64-bit integers with no lower limit at zero: -5 is
  // accepted, but 9223372036854775808 is 2^63, one above the maximum. The unknown key `style` is
  // ignored.
  expect_reads<LineFormat>({
      {R"({})", LineFormat{}},
      {R"({"none":false})", LineFormat{}},
      {R"({"dash":null,"color":null,"width":null})", LineFormat{}},
      {R"({"none":true,"style":"x"})", off},
      {R"([true])", off},
      {R"([false,null,9525,"dot"])", LineFormat{false, {}, 9525, LineDash::Dot}},
      {R"({"color":{"kind":"rgb","value":"FF0000"},"width":-5})", LineFormat{false, Color{Rgb{255, 0, 0}}, -5, {}}},
      {R"({"dash":{"lgDash":null}})", LineFormat{false, {}, {}, LineDash::LgDash}},
      {R"({"dash":{"lgDash":{}}})", LineFormat{false, {}, {}, LineDash::LgDash}, "", Path::Buffered},
      {R"({"dash":"SysDash"})", std::nullopt, "unknown variant `SysDash`, " + kDashes},
      {R"({"dash":2})", std::nullopt, "expected value", Path::Direct},
      {R"({"dash":2})", std::nullopt, "invalid type: integer `2`, expected string or map", Path::Buffered},
      {R"({"width":1.5})", std::nullopt, "invalid type: floating point `1.5`, expected i64"},
      {R"({"width":9223372036854775808})", std::nullopt, "invalid value: integer `9223372036854775808`, expected i64"},
      {R"({"none":1})", std::nullopt, "invalid type: integer `1`, expected a boolean"},
      {R"({"none":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"width":1,"width":2})", std::nullopt, "duplicate field `width`"},
      {R"([false,null,null,null,null])", std::nullopt, "invalid length 5, expected 4 elements in sequence",
       chart_cases::Path::Buffered},
      {R"("solid")", std::nullopt, "invalid type: string \"solid\", expected struct LineFormat"},
  });
}

TEST(LineFormatJson, WritesOnlyWhatIsSet) {
  // A width of 0 is written because it is set; only an unset width or a false `none` is left out.
  expect_round_trips<LineFormat>({
      {R"({})", ""},
      {R"({"none":false})", "{}"},
      {R"({"none":true})", ""},
      {R"({"width":12700,"none":true})", R"({"none":true,"width":12700})"},
      {R"({"width":-5})", ""},
      {R"({"dash":{"lgDash":null}})", R"({"dash":"lgDash"})"},
      {R"({"none":true,"style":"x"})", R"({"none":true})"},
      {R"({"dash":"sysDot","color":{"kind":"auto"},"none":true,"width":0})",
       R"({"none":true,"color":{"kind":"auto"},"width":0,"dash":"sysDot"})"},
  });
}

TEST(LineFormatEquality, MemberByMember) {
  using core_model::color::ThemeColor;
  using core_model::color::ThemeColorSlot;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // An explicit width of 0 is not the same as no width.
  EXPECT_FALSE((LineFormat{false, {}, 0, {}}) == LineFormat{});
  EXPECT_FALSE((LineFormat{true, {}, {}, {}}) == LineFormat{});
  EXPECT_TRUE((LineFormat{false, Color{AutoColor{}}, {}, {}}) == (LineFormat{false, Color{AutoColor{}}, {}, {}}));
  // Places the NaN two levels down, in the theme colour inside the optional colour, so the copy
  // below is unequal only if the comparison reaches that number.
  const LineFormat odd{false, Color{ThemeColor{ThemeColorSlot::Accent1, nan}}, {}, {}};
  const LineFormat copy = odd;
  EXPECT_FALSE(copy == odd);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
