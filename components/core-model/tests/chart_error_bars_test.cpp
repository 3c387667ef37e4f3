/*
 * Fixes the JSON form and the equality of error bars and their amounts. Tables of texts go to the
 * helpers in `chart_json_cases.hpp`: `expect_reads` compares the value read or the exact failure
 * message, and `expect_round_trips` compares the text written after reading. A read row runs on
 * direct text and on buffered content unless it names one `Path`. The amount is tested alone
 * first, then inside `ErrorBars`, where it is the one required field. NaN cannot come back from
 * its own text, so it is checked outside the tables.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "chart_json_cases.hpp"
#include "core_model/chart/error_amount.hpp"
#include "core_model/chart/error_bars.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using chart_cases::Path;

// Rows append this with `+`, which makes a temporary string that `ReadCase::error` only views. The
// table therefore has to stay inside the `expect_reads` call; stored in a variable first, it would
// hold dangling views.
const std::string kKinds = "expected one of `fixed`, `percentage`, `stdDev`, `stdErr`, `custom`";

TEST(ErrorAmountJson, Reads) {
  // Used for either side: as `minus` in the object row and as `plus` in the array row.
  const DataRef plus{DataRef::Ref{"B2:B4", std::nullopt}};
  // In the array form the tag comes first and is left out of the lengths, so `["fixed"]` fails
  // with length 0 and `["fixed",1,2]` with length 2. A numeric tag is an index that only buffered
  // content accepts: 1 gives `percentage`, and 5 is just past the last index, 4. `stdErr` ignores
  // a `value`, and a `custom` side that is absent or null stays unset.
  expect_reads<ErrorAmount>({
      {R"({"value":2.5,"type":"fixed"})", ErrorAmount{ErrorAmount::Fixed{2.5}}},
      {R"({"type":"percentage","value":2})", ErrorAmount{ErrorAmount::Percentage{2}}},
      {R"({"type":"stdDev","value":-1})", ErrorAmount{ErrorAmount::StdDev{-1}}},
      {R"({"type":"stdErr","value":3})", ErrorAmount{ErrorAmount::StdErr{}}},
      {R"({"type":"custom"})", ErrorAmount{ErrorAmount::Custom{}}},
      {R"({"type":"custom","plus":null,"minus":{"type":"ref","formula":"B2:B4"}})",
       ErrorAmount{ErrorAmount::Custom{std::nullopt, plus}}},
      {R"(["fixed",2.5])", ErrorAmount{ErrorAmount::Fixed{2.5}}},
      {R"(["stdErr"])", ErrorAmount{ErrorAmount::StdErr{}}},
      {R"(["custom",{"type":"ref","formula":"B2:B4"}])", ErrorAmount{ErrorAmount::Custom{plus, std::nullopt}}},
      {R"({"type":1,"value":5})", ErrorAmount{ErrorAmount::Percentage{5}}, "", Path::Buffered},
      {R"({"type":1,"value":5})", std::nullopt, "invalid type: integer `1`, expected variant identifier", Path::Direct},
      {R"({"type":5})", std::nullopt, "invalid value: integer `5`, expected variant index 0 <= i < 5", Path::Buffered},
      {R"({"type":"fixed"})", std::nullopt, "missing field `value`"},
      {R"({"type":"fixed","value":null})", std::nullopt, "invalid type: null, expected f64"},
      {R"({"type":"fixed","value":1,"value":1})", std::nullopt, "duplicate field `value`"},
      {R"({"type":"Fixed","value":1})", std::nullopt, "unknown variant `Fixed`, " + kKinds},
      {R"({"value":1})", std::nullopt, "missing field `type`"},
      {R"({"type":"stdErr","type":"stdErr"})", std::nullopt, "duplicate field `type`"},
      {R"(["fixed"])", std::nullopt, "invalid length 0, expected struct variant ErrorAmount::Fixed with 1 element"},
      {R"(["fixed",1,2])", std::nullopt, "invalid length 2, expected 1 element in sequence"},
      {R"(["custom",null,null,null])", std::nullopt, "invalid length 3, expected 2 elements in sequence"},
      {R"([])", std::nullopt, "missing field `type`"},
      {R"("stdErr")", std::nullopt, "invalid type: string \"stdErr\", expected internally tagged enum ErrorAmount"},
  });
  // Key order in the input does not matter: `type` is written first and `plus` before `minus`.
  // Whole doubles gain a decimal, so 0 becomes `0.0`.
  expect_round_trips<ErrorAmount>({
      {R"({"value":2.5,"type":"fixed"})", R"({"type":"fixed","value":2.5})"},
      {R"({"type":"stdErr","value":3})", R"({"type":"stdErr"})"},
      {R"({"type":"custom","plus":null})", R"({"type":"custom"})"},
      {R"({"type":"percentage","value":0})", R"({"type":"percentage","value":0.0})"},
      {R"({"minus":{"type":"literal","values":[1]},"type":"custom","plus":{"type":"literal","values":[]}})",
       R"({"type":"custom","plus":{"type":"literal","values":[]},"minus":{"type":"literal","values":[1.0]}})"},
  });
}

TEST(ErrorBarsJson, Reads) {
  const ErrorBars standard{};
  // `direction` and `barType` fall back to defaults when the array ends early; `amount`, at index
  // 2, is the first element that must exist. That is why `[]` reports length 2 and not 0.
  expect_reads<ErrorBars>({
      {R"({"barType":"both","amount":{"type":"stdErr"}})", standard},
      {R"({"amount":{"type":"stdErr"}})", standard},
      {R"({"direction":"y","noEndCap":false,"barType":"both","amount":{"type":"stdErr"},"line":null})", standard},
      {R"({"direction":{"x":null},"amount":["stdErr"]})",
       ErrorBars{ErrorBarDirection::X, ErrorBarType::Both, ErrorAmount{ErrorAmount::StdErr{}}, false, {}}},
      {R"({"direction":{"x":{}},"amount":["stdErr"]})",
       ErrorBars{ErrorBarDirection::X, ErrorBarType::Both, ErrorAmount{ErrorAmount::StdErr{}}, false, {}}, "",
       Path::Buffered},
      {R"(["x","minus",["fixed",1],true,{}])",
       ErrorBars{ErrorBarDirection::X, ErrorBarType::Minus, ErrorAmount{ErrorAmount::Fixed{1}}, true, LineFormat{}}},
      {R"({})", std::nullopt, "missing field `amount`"},
      {R"({"barType":"both"})", std::nullopt, "missing field `amount`"},
      {R"(["y","both"])", std::nullopt, "invalid length 2, expected struct ErrorBars with 5 elements"},
      {R"([])", std::nullopt, "invalid length 2, expected struct ErrorBars with 5 elements"},
      {R"(["y","both",["stdErr"],false,null,1])", std::nullopt, "invalid length 6, expected 5 elements in sequence",
       chart_cases::Path::Buffered},
      {R"({"direction":"X","amount":["stdErr"]})", std::nullopt, "unknown variant `X`, expected `x` or `y`"},
      {R"({"barType":"Both","amount":["stdErr"]})", std::nullopt,
       "unknown variant `Both`, expected one of `both`, `plus`, `minus`"},
      {R"({"direction":0,"amount":["stdErr"]})", std::nullopt, "expected value", Path::Direct},
      {R"({"direction":0,"amount":["stdErr"]})", std::nullopt, "invalid type: integer `0`, expected string or map",
       Path::Buffered},
      {R"({"direction":null,"amount":["stdErr"]})", std::nullopt, "expected value", Path::Direct},
      {R"({"noEndCap":null,"amount":["stdErr"]})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"amount":["stdErr"],"amount":["stdErr"]})", std::nullopt, "duplicate field `amount`"},
  });
}

TEST(ErrorBarsJson, WritesBarTypeAlwaysAndDirectionOnlyForX) {
  EXPECT_EQ(json::to_text(ErrorBars{}), R"({"barType":"both","amount":{"type":"stdErr"}})");
  // A `y` direction, a false `noEndCap` and a null `line` leave no trace in the output, so
  // spelling out the defaults gives the same text as giving the amount alone.
  expect_round_trips<ErrorBars>({
      {R"({"amount":{"type":"stdErr"}})", R"({"barType":"both","amount":{"type":"stdErr"}})"},
      {R"({"direction":"y","noEndCap":false,"barType":"both","amount":{"type":"stdErr"},"line":null})",
       R"({"barType":"both","amount":{"type":"stdErr"}})"},
      {R"({"noEndCap":true,"amount":{"type":"stdErr"},"direction":"x"})",
       R"({"direction":"x","barType":"both","amount":{"type":"stdErr"},"noEndCap":true})"},
      {R"({"line":{"width":9525},"barType":"plus","amount":{"value":-1,"type":"fixed"}})",
       R"({"barType":"plus","amount":{"type":"fixed","value":-1.0},"line":{"width":9525}})"},
  });
}

TEST(ErrorBarsEquality, NumbersByValueAndKindsApart) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ErrorBars a{ErrorBarDirection::Y, ErrorBarType::Both, ErrorAmount{ErrorAmount::Fixed{nan}}, false, {}};
  // Even an exact copy differs, because NaN is unequal to itself and the comparison reaches the
  // number inside the amount. Comparing bytes would break this, and also the `0.0` and `-0.0` case
  // below.
  const ErrorBars b = a;
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(ErrorAmount{ErrorAmount::Fixed{5}} == ErrorAmount{ErrorAmount::Percentage{5}});
  EXPECT_TRUE(ErrorAmount{ErrorAmount::StdDev{0.0}} == ErrorAmount{ErrorAmount::StdDev{-0.0}});
  // Only the writing is checked: `null` is refused as a `value`, so a round trip would fail.
  EXPECT_EQ(json::to_text(ErrorAmount{ErrorAmount::Fixed{nan}}), R"({"type":"fixed","value":null})");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
