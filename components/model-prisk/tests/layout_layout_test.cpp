#include "model_prisk/layout/layout.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"
#include "layout_print.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;

PlaceholderDef def(PlaceholderKind kind, std::uint32_t idx) {
  PlaceholderDef d;
  d.kind = kind;
  d.idx = idx;
  d.transform = {idx, 0, 100, 100};
  return d;
}

Layout with(LayoutKind kind, std::vector<PlaceholderDef> placeholders) {
  Layout l;
  l.kind = std::move(kind);
  l.placeholders = std::move(placeholders);
  return l;
}

const std::string kDef = R"({"kind":"title","transform":{"x":0,"y":0,"w":100,"h":100},)"
                         R"("bodyDefaults":{"anchor":"top","wrap":true,)"
                         R"("insets":{"left":91440,"top":45720,"right":91440,"bottom":45720},"autofit":"none"},)"
                         R"("runDefaults":{},"paragraphDefaults":{}})";

Layout full() {
  Layout l = with(LayoutKind::custom("Agenda"), {def(PlaceholderKind::Title, 0)});
  l.name = "Mine";
  l.background = model_prisk::theme::Background{
      model_prisk::theme::BgStyleRef{1001, Color{ThemeColor{ThemeColorSlot::Light1, 0}}}};
  l.show_master_shapes = false;
  model_prisk::shape::Shape s;
  s.id = model_prisk::NodeId{7};
  l.shapes = {s};
  l.guides = {model_prisk::view::Guide{model_prisk::view::GuideOrient::Horizontal, 5, std::nullopt}};
  return l;
}

// Every member in its place: showMasterShapes after background and before shapes, and written
// only as false.
const std::string kFull = R"({"kind":"custom:Agenda","name":"Mine","placeholders":[)" + kDef +
                          R"(],"background":{"kind":"style","value":{"index":1001,"color":{"kind":"theme",)"
                          R"("value":{"slot":"light1","tint":0.0}}}},"showMasterShapes":false,)"
                          R"("shapes":[{"id":7,"name":"","transform":{"x":0,"y":0,"w":0,"h":0},)"
                          R"("kind":{"kind":"auto","value":{"geometry":"rect"}},"fill":{"kind":"none"},)"
                          R"("line":{"fill":{"kind":"none"},"width":12700,"dash":"solid"}}],)"
                          R"("guides":[{"orient":"horizontal","pos":5}]})";

TEST(LayoutJson, Writes) {
  EXPECT_EQ(json::to_text(with(BuiltinLayout::Blank, {})), R"({"kind":"blank","placeholders":[]})");
  EXPECT_EQ(json::to_text(full()), kFull);
  EXPECT_EQ(json::from_text<Layout>(kFull).value(), full());
}

TEST(LayoutJson, Reads) {
  const Layout blank = with(BuiltinLayout::Blank, {});
  Layout unnamed = full();
  unnamed.name.clear();
  unnamed.background.reset();
  expect_reads<Layout>({
      {R"({"kind":"blank"})", blank},
      {R"({"kind":"blank","background":null,"showMasterShapes":true,"extra":{"kind":1}})", blank},
      {R"(["blank"])", blank},
      {R"(["blank","",[],null,true,[],[]])", blank},
      {R"(["blank","",[],null,true,[],[],null])", std::nullopt},
  });
  // Its own colour map comes in objects only, and goes out last.
  Layout dark = blank;
  using Slot = model_prisk::master::ColorMap::Slot;
  dark.color_map = model_prisk::master::ColorMap{Slot::Dark1, Slot::Light1, Slot::Light2, Slot::Dark2};
  const std::string dark_text =
      R"({"kind":"blank","placeholders":[],"colorMap":{"bg1":"dark1","tx1":"light1","bg2":"light2","tx2":"dark2"}})";
  expect_reads<Layout>({{dark_text, dark}});
  EXPECT_EQ(json::to_text(dark), dark_text);
  // The array form of a whole layout, defaults in the middle included.
  Layout from_array = with(LayoutKind::custom("Agenda"), {def(PlaceholderKind::Title, 0)});
  from_array.show_master_shapes = false;
  expect_reads<Layout>({{R"(["custom:Agenda","",[)" + kDef + R"(],null,false])", from_array}});
}

TEST(LayoutJson, ReadErrors) {
  expect_read_errors<Layout>({
      {R"({})", "missing field `kind`"},
      {R"({"name":"Mine","placeholders":[]})", "missing field `kind`"},
      {R"({"kind":"blank","kind":"title"})", "duplicate field `kind`"},
      {R"({"kind":"blank","name":"a","name":"b"})", "duplicate field `name`"},
      {R"([])", "invalid length 0, expected struct Layout with 7 elements"},
      {R"("blank")", "invalid type: string \"blank\", expected struct Layout"},
      {R"({"kind":"Title"})", R"(unknown layout "Title")"},
      {R"({"kind":" title"})", R"(unknown layout " title")"},
      {R"({"kind":"blank","showMasterShapes":"no"})", "invalid type: string \"no\", expected a boolean"},
      {R"({"kind":"blank","placeholders":{}})", "invalid type: map, expected a sequence"},
  });
}

TEST(Layout, DisplayName) {
  struct Case {
    LayoutKind kind;
    std::string name;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {BuiltinLayout::VerticalText, "", "Title and Vertical Text"},
      {BuiltinLayout::VerticalTitleText, "", "Vertical Title and Text"},
      {LayoutKind::custom("Agenda"), "", "Agenda"},
      {BuiltinLayout::Title, "Overview", "Overview"},
      {LayoutKind::custom("Agenda"), "Overview", "Overview"},
      {LayoutKind::custom(""), "", ""},
  };
  for (const auto& c : cases) {
    Layout l = with(c.kind, {});
    l.name = c.name;
    EXPECT_EQ(l.display_name(), c.shown) << c.kind.key() << " named " << c.name;
  }
}

TEST(Layout, Find) {
  using K = PlaceholderKind;
  const Layout footer_row =
      with(BuiltinLayout::TitleContent, {def(K::Title, 0), def(K::Body, 1), def(K::DateTime, 10)});
  const Layout picture = with(BuiltinLayout::Title, {def(K::Title, 0), def(K::Picture, 1), def(K::Body, 2)});
  struct Case {
    const Layout* layout;
    K kind;
    std::optional<std::uint32_t> idx;
    std::optional<std::size_t> found;  // position in the layout's list
  };
  const std::vector<Case> cases = {
      {&footer_row, K::Subtitle, 1, 1},                  // index with a compatible kind
      {&footer_row, K::CenteredTitle, std::nullopt, 0},  // compatible kind
      {&footer_row, K::Footer, std::nullopt, std::nullopt},
      {&footer_row, K::DateTime, 1, 2},  // the index of an incompatible kind does not count
      {&footer_row, K::Title, 10, 0},
      {&footer_row, K::Footer, 10, std::nullopt},
      {&picture, K::Body, 5, 2},   // same kind
      {&picture, K::Chart, 5, 1},  // first compatible kind
      {&picture, K::Body, 1, 1},   // an index match beats the same kind
      {&picture, K::Body, std::nullopt, 2},
      {&picture, K::CenteredTitle, 2, 0},
  };
  for (const auto& c : cases) {
    const PlaceholderDef* got = c.layout->find(c.kind, c.idx);
    const std::string what = std::string(model_prisk::layout::display_name(c.kind)) + " " +
                             (c.idx ? std::to_string(*c.idx) : "without index");
    if (!c.found) {
      EXPECT_EQ(got, nullptr) << what;
      continue;
    }
    EXPECT_EQ(got, &c.layout->placeholders[*c.found]) << what;
  }
}

TEST(Layout, PlaceholderShapes) {
  using K = PlaceholderKind;
  const Layout blank = with(BuiltinLayout::Blank, {def(K::DateTime, 10), def(K::Footer, 11), def(K::SlideNumber, 12)});
  EXPECT_TRUE(blank.placeholder_shapes().empty());

  const Layout mixed = with(BuiltinLayout::Title, {def(K::SlideNumber, 12), def(K::Title, 0), def(K::DateTime, 10),
                                                   def(K::Table, 3), def(K::Subtitle, 1)});
  const std::vector<model_prisk::shape::Shape> expected = {
      mixed.placeholders[1].empty_shape(), mixed.placeholders[3].empty_shape(), mixed.placeholders[4].empty_shape()};
  EXPECT_EQ(mixed.placeholder_shapes(), expected);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
