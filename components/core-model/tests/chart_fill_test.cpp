/*
 * Checks how fills and shape formats are read from JSON, written back and compared. `Fill` knows
 * two kinds, and `AreaFill` adds gradients and pictures to them; `ShapeFormat` then holds an
 * optional area fill, an optional line and a shadow flag. Most cases are table rows run by the
 * shared chart helpers, with exact error messages. Behaviour that does not fit a row, such as a
 * NaN position, a Base64 failure or `is_empty`, has its own assertions.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "chart_json_cases.hpp"
#include "core_model/chart/area_fill.hpp"
#include "core_model/chart/fill.hpp"
#include "core_model/chart/gradient_stop.hpp"
#include "core_model/chart/shape_format.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::chart;
using chart_cases::expect_reads;
using chart_cases::expect_round_trips;
using chart_cases::Path;
using core_model::color::AutoColor;
using core_model::color::Color;
using core_model::color::Rgb;

const Color kAuto{AutoColor{}};
// The value that the rows spell as `FF0000`, two hex digits per channel: FF is 255, 00 is 0.
const Color kRed{Rgb{255, 0, 0}};

TEST(FillJson, ReadsTheTypeTaggedForms) {
  const Fill solid_auto{Fill::Solid{kAuto}};
  // `none` has no fields, so a `color` beside it is ignored on reading and lost on writing.
  // `gradient` has to fail here although `AreaFill` accepts it, and the numeric tag 2 is already
  // out of range because this type has only indexes 0 and 1.
  expect_reads<Fill>({
      {R"({"type":"none"})", Fill{Fill::None{}}},
      {R"({"type":"none","color":{"kind":"auto"}})", Fill{Fill::None{}}},
      {R"(["none"])", Fill{Fill::None{}}},
      {R"({"color":{"kind":"auto"},"type":"solid"})", solid_auto},
      {R"(["solid",{"kind":"rgb","value":"FF0000"}])", Fill{Fill::Solid{kRed}}},
      {R"({"type":1,"color":{"kind":"auto"}})", solid_auto, "", Path::Buffered},
      {R"({"type":1,"color":{"kind":"auto"}})", std::nullopt, "invalid type: integer `1`, expected variant identifier",
       Path::Direct},
      {R"({"type":2})", std::nullopt, "invalid value: integer `2`, expected variant index 0 <= i < 2", Path::Buffered},
      {R"({"type":"Solid","color":{"kind":"auto"}})", std::nullopt,
       "unknown variant `Solid`, expected `none` or `solid`"},
      {R"({"type":"gradient","stops":[]})", std::nullopt, "unknown variant `gradient`, expected `none` or `solid`"},
      {R"({"color":{"kind":"auto"}})", std::nullopt, "missing field `type`"},
      {R"([])", std::nullopt, "missing field `type`"},
      {R"({"type":"none","type":"none"})", std::nullopt, "duplicate field `type`"},
      {R"({"type":"solid"})", std::nullopt, "missing field `color`"},
      {R"(["solid"])", std::nullopt, "invalid length 0, expected struct variant Fill::Solid with 1 element"},
      {R"(["solid",{"kind":"auto"},1])", std::nullopt, "invalid length 2, expected 1 element in sequence"},
      {R"("solid")", std::nullopt, "invalid type: string \"solid\", expected internally tagged enum Fill"},
      {R"(null)", std::nullopt, "invalid type: null, expected internally tagged enum Fill"},
  });
  // The object and array forms both end up as the object form with `type` first.
  expect_round_trips<Fill>({
      {R"({"color":{"kind":"auto"},"type":"solid"})", R"({"type":"solid","color":{"kind":"auto"}})"},
      {R"({"type":"none","color":{"kind":"auto"}})", R"({"type":"none"})"},
      {R"(["solid",{"kind":"rgb","value":"FF0000"}])", R"({"type":"solid","color":{"kind":"rgb","value":"FF0000"}})"},
  });
}

TEST(AreaFillJson, ReadsGradientsAndPictures) {
  // The stops run from position 1 down to 0 on purpose: reading must keep the given order, not
  // sort by position. The matching row also mixes an object stop with an array stop in one list.
  const AreaFill reversed{AreaFill::Gradient{{GradientStop{1, kRed}, GradientStop{0, kAuto}}, 0, false}};
  // Positions are not clamped, so 1.5 and -0.2 survive as given. `stops` and `media` are required,
  // while `angle`, `radial` and `tile` fall back to 0 and false; an explicit null for `radial`
  // still fails. The picture bytes are Base64: `AAE=` carries 16 bits, which give the bytes 0 and
  // 1. Lengths again leave out the tag, so `["gradient",[],0,false,1]` counts as 4 against 3
  // fields.
  expect_reads<AreaFill>({
      {R"({"type":"gradient","stops":[]})", AreaFill{AreaFill::Gradient{}}},
      {R"({"type":"gradient","stops":[{"pos":1,"color":{"kind":"rgb","value":"FF0000"}},[0,{"kind":"auto"}]]})",
       reversed},
      {R"(["gradient",[[1.5,{"kind":"auto"}],[-0.2,{"kind":"auto"}]],45,true])",
       AreaFill{AreaFill::Gradient{{GradientStop{1.5, kAuto}, GradientStop{-0.2, kAuto}}, 45, true}}},
      {R"({"type":"picture","media":{"contentType":"image/png","data":""},"tile":false})",
       AreaFill{AreaFill::Picture{{"image/png", {}}, false}}},
      {R"(["picture",{"contentType":"image/png","data":"AAE="},true])",
       AreaFill{AreaFill::Picture{{"image/png", std::vector<std::uint8_t>{0, 1}}, true}}},
      {R"({"type":3,"media":{"contentType":"","data":""}})", AreaFill{AreaFill::Picture{}}, "", Path::Buffered},
      {R"({"type":4})", std::nullopt, "invalid value: integer `4`, expected variant index 0 <= i < 4", Path::Buffered},
      {R"({"type":"gradient","angle":45})", std::nullopt, "missing field `stops`"},
      {R"({"type":"picture"})", std::nullopt, "missing field `media`"},
      {R"({"type":"gradient","stops":[{"color":{"kind":"auto"}}]})", std::nullopt, "missing field `pos`"},
      {R"({"type":"gradient","stops":[[0.5]]})", std::nullopt,
       "invalid length 1, expected struct GradientStop with 2 elements"},
      {R"({"type":"gradient","stops":[[0.5,{"kind":"auto"},1]]})", std::nullopt,
       "invalid length 3, expected 2 elements in sequence"},
      {R"(["gradient"])", std::nullopt, "invalid length 0, expected struct variant AreaFill::Gradient with 3 elements"},
      {R"(["picture"])", std::nullopt, "invalid length 0, expected struct variant AreaFill::Picture with 2 elements"},
      {R"(["gradient",[],0,false,1])", std::nullopt, "invalid length 4, expected 3 elements in sequence"},
      {R"({"type":"gradient","stops":[],"stops":[]})", std::nullopt, "duplicate field `stops`"},
      {R"({"type":"gradient","stops":[],"radial":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"type":"Picture"})", std::nullopt,
       "unknown variant `Picture`, expected one of `none`, `solid`, `gradient`, `picture`"},
      {R"(7)", std::nullopt, "invalid type: integer `7`, expected internally tagged enum AreaFill"},
  });
  // A data text that is not Base64 fails with the decoder's message.
  EXPECT_FALSE(json::from_text<AreaFill>(R"({"type":"picture","media":{"contentType":"image/png","data":"A"}})"));
}

TEST(AreaFillJson, Writes) {
  // An empty second text means that the first must come back unchanged. `angle` is written even
  // when it is 0, but `radial` and `tile` appear only when true, so a false `tile` in the input
  // disappears.
  expect_round_trips<AreaFill>({
      {R"({"type":"none"})", ""},
      {R"({"stops":[],"type":"gradient"})", R"({"type":"gradient","stops":[],"angle":0.0})"},
      {R"({"type":"gradient","stops":[[1,{"kind":"auto"}],[0,{"kind":"auto"}]],"radial":true,"angle":90})",
       R"({"type":"gradient","stops":[{"pos":1.0,"color":{"kind":"auto"}},{"pos":0.0,"color":{"kind":"auto"}}],)"
       R"("angle":90.0,"radial":true})"},
      {R"({"type":"picture","media":{"contentType":"image/png","data":""},"tile":false})",
       R"({"type":"picture","media":{"contentType":"image/png","data":""}})"},
      {R"({"tile":true,"type":"picture","media":{"data":"AAE=","contentType":"image/png"}})",
       R"({"type":"picture","media":{"contentType":"image/png","data":"AAE="},"tile":true})"},
  });
  // Positions and angles that are not finite are written as null; that text does not read back.
  const AreaFill odd{AreaFill::Gradient{{GradientStop{std::numeric_limits<double>::quiet_NaN(), kAuto}}, 0, false}};
  EXPECT_EQ(json::to_text(odd), R"({"type":"gradient","stops":[{"pos":null,"color":{"kind":"auto"}}],"angle":0.0})");
  EXPECT_FALSE(json::from_text<AreaFill>(json::to_text(odd)));
  // The NaN sits in a stop inside the vector, so this shows that equality goes down to each stop's
  // number and does not treat a copy as equal by itself.
  const AreaFill copy = odd;
  EXPECT_FALSE(copy == odd);
}

TEST(ShapeFormatJson, ReadsAndTellsEmptiness) {
  // One row gives the input, the expected `is_empty` result and the text written back. In these
  // rows the empty formats are exactly those written as `{}`.
  struct Case {
    std::string_view text;
    bool empty;
    std::string_view written;
  } cases[] = {
      {R"({})", true, "{}"},
      {R"({"shadow":false})", true, "{}"},
      {R"({"fill":null})", true, "{}"},
      {R"({"line":null})", true, "{}"},
      {R"([])", true, "{}"},
      {R"({"shadow":true})", false, R"({"shadow":true})"},
      {R"({"fill":{"type":"none"}})", false, R"({"fill":{"type":"none"}})"},
      {R"({"line":{}})", false, R"({"line":{}})"},
      {R"({"line":{"none":true},"fill":{"type":"none"}})", false, R"({"fill":{"type":"none"},"line":{"none":true}})"},
      {R"([null,{},true])", false, R"({"line":{},"shadow":true})"},
  };
  // Emptiness depends on whether a part is present, not on what it contains. `{"line":{}}` is not
  // empty although that line sets nothing, and a fill of type `none` counts too. A null part or a
  // false shadow counts as absent.
  for (const auto& c : cases) {
    auto f = json::from_text<ShapeFormat>(c.text);
    // Must stop the test on failure, since the next line dereferences the result. The streamed
    // `f.error()` is evaluated only when the assertion fails, so it is not called on a successful
    // read.
    ASSERT_TRUE(f.has_value()) << c.text << ": " << f.error().text();
    EXPECT_EQ(f->is_empty(), c.empty) << c.text;
    // The written text is spelled out in full here, as `{}` at the least, so the shorthand of an
    // empty string for "unchanged" does not come into play.
    expect_round_trips<ShapeFormat>({{c.text, c.written}});
  }
  // Null is refused for `shadow`, a plain boolean, although the rows above accept it for `fill`
  // and `line`. Errors from nested values come through unchanged: a solid fill without its colour
  // reports only the missing `color`.
  expect_reads<ShapeFormat>({
      {R"({"shadow":null})", std::nullopt, "invalid type: null, expected a boolean"},
      {R"({"shadow":1})", std::nullopt, "invalid type: integer `1`, expected a boolean"},
      {R"({"fill":{"type":"solid"}})", std::nullopt, "missing field `color`"},
      {R"({"fill":"none"})", std::nullopt, "invalid type: string \"none\", expected internally tagged enum AreaFill"},
      {R"({"line":{},"line":{}})", std::nullopt, "duplicate field `line`"},
      {R"([null,null,false,1])", std::nullopt, "invalid length 4, expected 3 elements in sequence", Path::Buffered},
      {R"("x")", std::nullopt, "invalid type: string \"x\", expected struct ShapeFormat"},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
