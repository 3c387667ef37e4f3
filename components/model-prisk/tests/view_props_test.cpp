#include "model_prisk/view/view_props.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/view/is_rrggbb.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::view::Guide;
using model_prisk::view::GuideOrient;
using model_prisk::view::is_rrggbb;
using model_prisk::view::ViewKind;
using model_prisk::view::ViewProps;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

constexpr const char* kDefaultText =
    R"({"guides":[],"gridSpacing":76200,"snapToGrid":false,"snapToShapes":true,"showGrid":false,"showGuides":false,)"
    R"("showRuler":false,"lastView":"normal","sorterZoom":90,"restoredLeft":15620,"restoredTop":100000})";

Guide vertical(std::int64_t pos, std::optional<std::string> color = std::nullopt) {
  return {GuideOrient::Vertical, pos, std::move(color)};
}

TEST(IsRrggbb, SixAsciiHexDigitsOnly) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"00ff7F", true},
      {"ABCDEF", true},
      {"abcdef", true},
      {"0a1B2c", true},
      {"#00ff7F", false},
      {"00ff7", false},
      {"00ff7F0", false},
      {"00ff7G", false},
      {"", false},
      {" 00ff7", false},
      {"00ff7 ", false},
      {"00ff7F00", false},
      {"00\u00e9ff", false},  // six bytes, one of them a two-byte letter
      {std::string("00ff7\0", 6), false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(is_rrggbb(text), expected) << text;
}

TEST(ViewProps, DefaultIsSoundAndWrittenExactly) {
  const ViewProps d;
  EXPECT_EQ(d.validate(), std::nullopt);
  EXPECT_EQ(json::to_text(d), kDefaultText);
  expect_reads<ViewProps>({{"{}", d}, {"[]", d}, {kDefaultText, d}});
}

TEST(ViewProps, ValidationMessagesInOrder) {
  struct Case {
    const char* what;
    ViewProps value;
    std::optional<std::string> message;
  };
  auto with = [](auto change) {
    ViewProps v;
    change(v);
    return v;
  };
  const std::string pane = "pane sizes are thousandths of a percent (0\u2026100000)";
  const std::vector<Case> cases = {
      {"grid 18000", with([](ViewProps& v) { v.grid_spacing = 18000; }), std::nullopt},
      {"grid 1828800 (2 in)", with([](ViewProps& v) { v.grid_spacing = 1828800; }), std::nullopt},
      {"grid 17999", with([](ViewProps& v) { v.grid_spacing = 17999; }), "grid spacing 17999 EMU out of range"},
      {"grid 1828801", with([](ViewProps& v) { v.grid_spacing = 1828801; }), "grid spacing 1828801 EMU out of range"},
      {"grid -1", with([](ViewProps& v) { v.grid_spacing = -1; }), "grid spacing -1 EMU out of range"},
      {"zoom 10", with([](ViewProps& v) { v.zoom = 10; }), std::nullopt},
      {"zoom 400", with([](ViewProps& v) { v.zoom = 400; }), std::nullopt},
      {"zoom 9", with([](ViewProps& v) { v.zoom = 9; }), "zoom 9 % out of range"},
      {"zoom 401", with([](ViewProps& v) { v.zoom = 401; }), "zoom 401 % out of range"},
      {"sorter 0", with([](ViewProps& v) { v.sorter_zoom = 0; }), "sorter zoom 0 % out of range"},
      {"sorter 401", with([](ViewProps& v) { v.sorter_zoom = 401; }), "sorter zoom 401 % out of range"},
      {"panes at the limit", with([](ViewProps& v) { v.restored_left = v.restored_top = 100000; }), std::nullopt},
      {"panes zero", with([](ViewProps& v) { v.restored_left = v.restored_top = 0; }), std::nullopt},
      {"left pane", with([](ViewProps& v) { v.restored_left = 100001; }), pane},
      {"top pane", with([](ViewProps& v) { v.restored_top = 100001; }), pane},
      {"grid before zoom", with([](ViewProps& v) {
         v.grid_spacing = 0;
         v.zoom = 1;
       }),
       "grid spacing 0 EMU out of range"},
      {"zoom before sorter", with([](ViewProps& v) {
         v.zoom = 1;
         v.sorter_zoom = 1;
       }),
       "zoom 1 % out of range"},
      {"sorter before panes", with([](ViewProps& v) {
         v.sorter_zoom = 1;
         v.restored_top = 200000;
       }),
       "sorter zoom 1 % out of range"},
      {"panes before guides", with([](ViewProps& v) {
         v.restored_left = 200000;
         v.guides = {vertical(-60000001)};
       }),
       pane},
      {"guide bounds", with([](ViewProps& v) { v.guides = {vertical(60000000), vertical(-60000000, "ff00AA")}; }),
       std::nullopt},
      {"guide above", with([](ViewProps& v) { v.guides = {vertical(60000001)}; }),
       "guide position 60000001 out of range"},
      {"guide below", with([](ViewProps& v) { v.notes_guides = {vertical(-60000001)}; }),
       "guide position -60000001 out of range"},
      {"guide at i64 min", with([](ViewProps& v) { v.guides = {vertical(std::numeric_limits<std::int64_t>::min())}; }),
       "guide position -9223372036854775808 out of range"},
      {"position before colour", with([](ViewProps& v) { v.guides = {vertical(60000001, "#bad")}; }),
       "guide position 60000001 out of range"},
      {"colour with #", with([](ViewProps& v) { v.guides = {vertical(0), vertical(0, "#FF0000")}; }),
       R"(guide colour "#FF0000" is not RRGGBB)"},
      {"colour quoted", with([](ViewProps& v) { v.guides = {vertical(0, "a\"b\\\n")}; }),
       R"(guide colour "a\"b\\\n" is not RRGGBB)"},
      {"empty colour", with([](ViewProps& v) { v.notes_guides = {vertical(0, "")}; }),
       R"(guide colour "" is not RRGGBB)"},
      {"slide guides before notes guides", with([](ViewProps& v) {
         v.notes_guides = {vertical(0, "x")};
         v.guides = {vertical(0), vertical(0, "y")};
       }),
       R"(guide colour "y" is not RRGGBB)"},
      {"bad notes guide when slide guides are sound", with([](ViewProps& v) {
         v.notes_guides = {vertical(-70000000)};
         v.guides = {vertical(5, "00ff00")};
       }),
       "guide position -70000000 out of range"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.validate(), c.message) << c.what;
}

TEST(ViewProps, WrittenForms) {
  ViewProps v;
  v.guides = {vertical(-5), {GuideOrient::Horizontal, 12, "ff0000"}};
  v.snap_to_grid = v.show_ruler = true;
  v.snap_to_shapes = false;
  v.last_view = ViewKind::SlideSorter;
  v.zoom = 5;  // kept by the reader although validate refuses it
  v.notes_guides = {{GuideOrient::Horizontal, 0, "not a colour"}};
  const std::string text =
      R"({"guides":[{"orient":"vertical","pos":-5},{"orient":"horizontal","pos":12,"color":"ff0000"}],)"
      R"("gridSpacing":76200,"snapToGrid":true,"snapToShapes":false,"showGrid":false,"showGuides":false,)"
      R"("showRuler":true,"lastView":"slideSorter","zoom":5,"sorterZoom":90,"restoredLeft":15620,)"
      R"("restoredTop":100000,"notesGuides":[{"orient":"horizontal","pos":0,"color":"not a colour"}]})";
  EXPECT_EQ(json::to_text(v), text);
  EXPECT_EQ(json::from_text<ViewProps>(text), v);
  EXPECT_EQ(rewritten<ViewProps>(R"({"lastView":{"reading":null},"zoom":null,"notesGuides":[]})"),
            R"({"guides":[],"gridSpacing":76200,"snapToGrid":false,"snapToShapes":true,"showGrid":false,)"
            R"("showGuides":false,"showRuler":false,"lastView":"reading","sorterZoom":90,"restoredLeft":15620,)"
            R"("restoredTop":100000})");
}

TEST(ViewProps, ReadingRules) {
  ViewProps reading;
  reading.last_view = ViewKind::Reading;
  ViewProps notes;
  notes.notes_guides = {vertical(1)};
  ViewProps last;  // every field given by position
  last.grid_spacing = 1;
  last.zoom = 4294967295u;
  last.sorter_zoom = 0;
  last.notes_guides = {vertical(1)};
  const ViewProps d;
  expect_reads<ViewProps>({
      {R"({"lastView":"reading"})", reading},
      {R"({"lastView":{"reading":null}})", reading},
      {R"({"lastView":{"reading":{}}})", reading, {Path::Buffered}},
      {R"({"lastView":{"reading":{}}})", std::nullopt, {Path::Direct}},
      {R"({"zoom":null,"other":[1,2],"showGrid":false})", d},
      {R"({"notesGuides":[["vertical",1]]})", notes},
      {R"([[],1,false,true,false,false,false,"normal",4294967295,0,15620,100000,[["vertical",1]]])", last},
      {R"([[],1,false,true,false,false,false,"normal",4294967295,0,15620,100000,[],null])", std::nullopt},
      {R"({"lastView":"Reading"})", std::nullopt},
      {R"({"lastView":"slidesorter"})", std::nullopt},
      {R"({"showGrid":true,"showGrid":true})", std::nullopt},
      {R"({"showGrid":1})", std::nullopt},
      {R"({"guides":null})", std::nullopt},
      {R"({"gridSpacing":76200.0})", std::nullopt},
      {R"({"gridSpacing":7.62e4})", std::nullopt},
      {R"({"gridSpacing":9223372036854775808})", std::nullopt},
      {R"({"zoom":-1})", std::nullopt},
      {R"({"zoom":4294967296})", std::nullopt},
      {R"({"restoredTop":"100000"})", std::nullopt},
      {R"("normal")", std::nullopt},
      {R"(null)", std::nullopt},
  });
}

TEST(GuideJson, Forms) {
  const Guide h{GuideOrient::Horizontal, -5, std::nullopt};
  const Guide colored{GuideOrient::Vertical, 9223372036854775807, "#12"};
  expect_reads<Guide>({
      {R"({"orient":"horizontal","pos":-5})", h},
      {R"({"pos":-5,"color":null,"orient":"horizontal","x":0})", h},
      {R"({"orient":{"horizontal":null},"pos":-5})", h},
      {R"(["horizontal",-5])", h},
      {R"(["horizontal",-5,null])", h},
      {R"(["vertical",9223372036854775807,"#12"])", colored},
      {R"({"orient":"vertical"})", std::nullopt},
      {R"({"pos":0})", std::nullopt},
      {R"({"orient":"Vertical","pos":0})", std::nullopt},
      {R"({"orient":"vertical","pos":0,"pos":0})", std::nullopt},
      {R"({"orient":"vertical","pos":0.5})", std::nullopt},
      {R"({"orient":"vertical","pos":0,"color":255})", std::nullopt},
      {R"(["vertical"])", std::nullopt},
      {R"(["vertical",0,"ff0000",1])", std::nullopt},
  });
  EXPECT_EQ(rewritten<Guide>(R"({"orient":"horizontal","pos":-5})"), R"({"orient":"horizontal","pos":-5})");
  EXPECT_EQ(rewritten<Guide>(R"(["vertical",3,"Ff0000"])"), R"({"orient":"vertical","pos":3,"color":"Ff0000"})");
}

TEST(ViewProps, EqualityComparesGuideColoursByteForByte) {
  ViewProps lower, upper;
  lower.guides = {vertical(1, "ff0000")};
  upper.guides = {vertical(1, "FF0000")};
  EXPECT_NE(lower, upper);
  upper.guides = lower.guides;
  EXPECT_EQ(lower, upper);
  upper.guides.push_back(vertical(1));
  EXPECT_NE(lower, upper);
  EXPECT_NE(vertical(1), vertical(1, "ff0000"));
  EXPECT_NE(vertical(1), (Guide{GuideOrient::Horizontal, 1, std::nullopt}));
  ViewProps moved;
  moved.notes_guides = lower.guides;
  EXPECT_NE(moved, lower);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
