/*
 * Checks the whole shape record: its JSON in object and array form, its defaults, its equality and
 * the constructors for tables and charts. The JSON tests build their input from a few shared text
 * pieces and compare against a minimal shape or against exact output text. Six keys are written in
 * every case and the rest appear when they hold something. Some cases run through two reading
 * routes, direct and buffered, whose results must match even where their error wording does not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/shape/shape.hpp"
#include "shape_print.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using model_prisk::NodeId;
using model_prisk::layout::PlaceholderKind;
using model_prisk::link::Hyperlink;
using model_prisk::link::LinkTarget;
using model_prisk::shape::Fill;
using model_prisk::shape::GroupShape;
using model_prisk::shape::Line;
using model_prisk::shape::Shape;
using model_prisk::shape::ShapeKind;
using model_prisk::shape::Transform;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::read_as;
using prisk_test::rewritten;

// `minimal` is joined from these strings during start-up, and globals in one source file are built
// from top to bottom, so the pieces have to stay above it.
const std::string frame = R"({"x":1,"y":2,"w":3,"h":4})";
const std::string rect = R"({"kind":"auto","value":{"geometry":"rect"}})";
const std::string default_line = R"({"fill":{"kind":"none"},"width":12700,"dash":"solid"})";
// What a shape with nothing beyond id 5, `frame` and `rect` writes.
const std::string minimal = R"({"id":5,"name":"","transform":)" + frame + R"(,"kind":)" + rect +
                            R"(,"fill":{"kind":"none"},"line":)" + default_line + "}";

// The kind is not set because a default shape already is a rectangle without text, the same thing
// `rect` describes.
Shape minimal_shape() {
  Shape s;
  s.id = NodeId{5};
  s.transform = Transform{1, 2, 3, 4};
  return s;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
Shape with(void (*change)(Shape&)) {
  Shape s = minimal_shape();
  change(s);
  return s;
}

TEST(ShapeJson, MinimalShapeReadsWithDefaultsAndWritesSixKeys) {
  // `name`, `fill` and `line` are left out here on purpose: reading fills them with defaults, and
  // writing puts them back, which makes six keys out of three.
  const std::string text = R"({"id":5,"transform":)" + frame + R"(,"kind":)" + rect + "}";
  for (Path p : {Path::Direct, Path::Buffered}) {
    auto r = read_as<Shape>(p, text);
    // Stops the test before the dereferences below when the text was not read.
    ASSERT_TRUE(r.has_value()) << r.error().text();
    EXPECT_EQ(*r, minimal_shape());
    EXPECT_EQ(r->name, "");
    EXPECT_TRUE(std::holds_alternative<Fill::None>(r->fill));
    EXPECT_EQ(r->line, Line{});
    // For the optional fields this tests presence, not value, so an index of 0 would count as set
    // and fail here.
    EXPECT_FALSE(r->placeholder || r->placeholder_idx || r->alt || r->click_action || r->text_color);
    EXPECT_FALSE(r->hidden || r->lock_aspect);
    EXPECT_EQ(r->effect_ref, 0);
  }
  EXPECT_EQ(rewritten<Shape>(text), minimal);
  EXPECT_EQ(json::to_text(minimal_shape()), minimal);
}

// Each optional field: how it is read and exactly what comes back.
TEST(ShapeJson, OptionalFieldsAreWrittenOnlyWhenTheyCarrySomething) {
  // Left without its closing brace so that each case can append further keys.
  const std::string head = R"({"id":5,"transform":)" + frame + R"(,"kind":)" + rect;
  struct Case {
    std::string extra;    // keys added to the minimal shape
    std::string written;  // what the shape writes after the six keys, "" for nothing
  };
  // An optional field is written whenever it is set, even as index 0 or an empty `alt`; null means
  // unset. The plain fields `effectRef`, `hidden` and `lockAspect` are dropped at 0 or false.
  // Unknown keys are read past and not kept, and the output order does not follow the input order.
  const std::vector<Case> cases = {
      {R"(,"placeholderIdx":0)", R"(,"placeholderIdx":0)"},
      {R"(,"placeholderIdx":4294967295,"placeholder":"slideNumber")",
       R"(,"placeholder":"slideNumber","placeholderIdx":4294967295)"},
      {R"(,"alt":"")", R"(,"alt":"")"},
      {R"(,"effectRef":0)", ""},
      {R"(,"effectRef":255)", R"(,"effectRef":255)"},
      {R"(,"hidden":false,"lockAspect":false)", ""},
      {R"(,"lockAspect":true,"hidden":true)", R"(,"hidden":true,"lockAspect":true)"},
      {R"(,"textColor":null,"placeholder":null,"placeholderIdx":null,"alt":null,"clickAction":null)", ""},
      {R"(,"textColor":{"kind":"theme","value":{"slot":"accent2","tint":-0.25}})",
       R"(,"textColor":{"kind":"theme","value":{"slot":"accent2","tint":-0.25}})"},
      {R"(,"clickAction":{"target":{"kind":"endShow"}})", R"(,"clickAction":{"target":{"kind":"endShow"}})"},
      {R"(,"shadow":{"blur":[1,2]},"z":null)", ""},
  };
  for (const auto& c : cases) {
    std::string expected = minimal;
    // Position size - 1 is just before the final brace, so the extra keys land inside the object
    // after `line`.
    expected.insert(expected.size() - 1, c.written);
    EXPECT_EQ(rewritten<Shape>(head + c.extra + "}"), expected) << c.extra;
  }
}

TEST(ShapeJson, EveryFieldRoundTripsInDeclarationOrder) {
  // Every optional key holds something other than its default and the keys are already in output
  // order, so the text must come back character for character. `flipH` is absent because it is
  // false; the array form below has to spell that false out to reach the flip after it.
  const std::string full =
      R"({"id":18446744073709551615,"name":"Picture 3","transform":{"x":-1,"y":2,"w":3,"h":4,"rotationDeg":90.5,)"
      R"("flipV":true},"kind":{"kind":"picture","value":{"media":3}},"fill":{"kind":"solid","value":{"kind":"auto"}},)"
      R"("line":{"fill":{"kind":"none"},"width":0,"dash":"dot","compound":"triple"},"placeholder":"picture",)"
      R"("placeholderIdx":1,"alt":"a cat","clickAction":{"target":{"kind":"url","value":"https://x.example"},)"
      R"("tooltip":"go"},"hidden":true,"lockAspect":true,"textColor":{"kind":"rgb","value":"00FF00"},"effectRef":3,)"
      R"("fillRef":{"index":1002,"color":{"kind":"auto"}}})";
  EXPECT_EQ(rewritten<Shape>(full), full);
  auto shape = json::from_text<Shape>(full);
  // The array comparison below dereferences `shape`, so a failed read must end the test here.
  ASSERT_TRUE(shape.has_value());
  // The array form holds the same values in the same order.
  EXPECT_EQ(json::from_text<Shape>(
                R"([18446744073709551615,"Picture 3",[-1,2,3,4,90.5,false,true],["picture",{"media":3}],)"
                R"({"kind":"solid","value":{"kind":"auto"}},[{"kind":"none"},0,"dot","triple"],"picture",1,)"
                R"("a cat",{"target":{"kind":"url","value":"https://x.example"},"tooltip":"go"},true,true,)"
                R"({"kind":"rgb","value":"00FF00"},3,[1002,{"kind":"auto"}]])"),
            *shape);
}

// Values are matched by position: id, name, transform and kind are required, and what follows may
// be cut off at any point shown here. The name cannot be skipped as it can in the object form.
TEST(ShapeJson, ArrayFormTakesFourToFifteenValues) {
  // Left open, without the closing bracket, so that cases can add values.
  const std::string four = "[5,\"\"," + frame + "," + rect;
  // Null holds the place of an unset optional field, so that later values keep their positions. In
  // the third case the 7 is the eighth value, `placeholderIdx`, the second boolean is
  // `lockAspect`, and the closing 2 is the fourteenth, `effectRef`.
  expect_reads<Shape>({
      {four + "]", minimal_shape()},
      {four + R"(,{"kind":"none"}])", minimal_shape()},
      {four + R"(,{"kind":"none"},)" + default_line + R"(,null,7,null,null,false,true,null,2])", with([](Shape& s) {
         s.placeholder_idx = 7;
         s.lock_aspect = true;
         s.effect_ref = 2;
       })},
      {four + R"(,{"kind":"none"},)" + default_line +
           R"(,null,null,null,null,false,false,null,0,{"index":3,"color":{"kind":"rgb","value":"FF0000"}}])",
       with([](Shape& s) {
         s.fill_ref = model_prisk::shape::FillRef{3, core_model::color::Color(core_model::color::Rgb{255, 0, 0})};
       })},
  });
  // Too few values name the first required one missing; surplus values are, read from text, text
  // after a complete value.
  const std::string sixteen =
      four + R"(,{"kind":"none"},)" + default_line + R"(,null,null,null,null,false,false,null,0,null,0])";
  // With three values the kind is the missing one. The surplus case needs one entry per route,
  // since each route words the error differently.
  expect_read_errors<Shape>({
      {"[5,\"\"," + frame + "]", "invalid length 3, expected struct Shape with 15 elements"},
      {sixteen, "trailing characters", {Path::Direct}},
      {sixteen, "invalid length 16, expected 15 elements in sequence", {Path::Buffered}},
  });
}

TEST(ShapeJson, RefusesMissingDuplicateAndMistypedFields) {
  // `t` and `k` are valid pieces, which leaves each case below with a single fault and so a single
  // possible message.
  const std::string t = R"("transform":)" + frame;
  const std::string k = R"("kind":)" + rect;
  // The numeric cases sit one step past a limit that is accepted elsewhere: 4294967296 against
  // 4294967295 for the index, 256 against 255 for `effectRef`. Null is refused for `name`, which
  // has a default but is not optional, while `alt` takes it.
  expect_read_errors<Shape>({
      {"{" + t + "," + k + "}", "missing field `id`"},
      {R"({"id":1,)" + k + "}", "missing field `transform`"},
      {R"({"id":1,)" + t + "}", "missing field `kind`"},
      {R"({"id":1,"id":1,)" + t + "," + k + "}", "duplicate field `id`"},
      {R"({"id":-1,)" + t + "," + k + "}", "invalid value: integer `-1`, expected u64"},
      {R"({"id":1,)" + t + "," + k + R"(,"placeholderIdx":4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"id":1,)" + t + "," + k + R"(,"effectRef":256})", "invalid value: integer `256`, expected u8"},
      {R"({"id":1,)" + t + "," + k + R"(,"hidden":1})", "invalid type: integer `1`, expected a boolean"},
      {R"({"id":1,)" + t + "," + k + R"(,"name":null})", "invalid type: null, expected a string"},
      {R"({"id":1,)" + t + "," + k + R"(,"alt":7})", "invalid type: integer `7`, expected a string"},
      {R"({"id":1,)" + t + "," + k + R"(,"placeholder":"Title"})",
       "unknown variant `Title`, expected one of `title`, `centeredTitle`, `subtitle`, `body`, `picture`, "
       "`chart`, `table`, `dateTime`, `footer`, `slideNumber`"},
      {R"({"id":1,"transform":{"x":1,"y":2,"w":3},)" + k + "}", "missing field `h`"},
      {"\"shape\"", R"(invalid type: string "shape", expected struct Shape)"},
  });
}

TEST(ShapeJson, ShapeListsAreArrays) {
  EXPECT_EQ(json::to_text(std::vector<Shape>{}), "[]");
  // `minimal` serves as input here, so the full six-key form is read back as well as written.
  auto list = json::from_text<std::vector<Shape>>("[" + minimal + "," + minimal + "]");
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(*list, (std::vector<Shape>{minimal_shape(), minimal_shape()}));
}

// Besides inequality, this checks that copies are independent: each change is made on a copy of
// `group`, which must afterwards still equal `copy`.
TEST(ShapeEquality, EveryFieldCountsAndNumbersCompareAsNumbers) {
  Shape group = minimal_shape();
  // Two children and a tinted text colour give the changes below something to alter. The "a child"
  // change needs the kind to be a group with at least two children.
  group.kind = GroupShape{{minimal_shape(), minimal_shape()}};
  group.text_color = Color{ThemeColor{ThemeColorSlot::Accent1, 0.5}};
  const Shape copy = group;
  EXPECT_EQ(copy, group);

  // "placeholder index 0" and "empty alt" set a field to a value that is easily mistaken for
  // unset; a set field must still differ from an empty one.
  const std::vector<std::pair<const char*, void (*)(Shape&)>> changes = {
      {"effectRef", [](Shape& s) { s.effect_ref = 1; }},
      {"fillRef", [](Shape& s) { s.fill_ref = model_prisk::shape::FillRef{3, Color{}}; }},
      {"hidden", [](Shape& s) { s.hidden = true; }},
      {"a child", [](Shape& s) { std::get<GroupShape>(s.kind).children[1].name = "x"; }},
      {"a tint", [](Shape& s) { s.text_color = Color{ThemeColor{ThemeColorSlot::Accent1, 0.25}}; }},
      {"no text colour", [](Shape& s) { s.text_color.reset(); }},
      {"placeholder index 0", [](Shape& s) { s.placeholder_idx = 0; }},
      {"empty alt", [](Shape& s) { s.alt = ""; }},
      {"click action", [](Shape& s) { s.click_action = Hyperlink{LinkTarget{std::string("a")}, std::nullopt}; }},
  };
  for (const auto& [what, change] : changes) {
    Shape changed = group;
    change(changed);
    EXPECT_NE(changed, group) << what;
    // Had the copied group shared its children with the source, renaming one would have changed
    // `group` too, and it would no longer match the earlier copy.
    EXPECT_EQ(copy, group) << what << " reached the source";
  }

  Shape turned = minimal_shape();
  // The sign of zero makes no difference to equality, while a NaN rotation makes a shape unequal
  // even to its exact copy.
  turned.transform.rotation_deg = -0.0;
  EXPECT_EQ(turned, minimal_shape());
  turned.transform.rotation_deg = std::nan("");
  const Shape nan_copy = turned;
  EXPECT_NE(nan_copy, turned);
}

TEST(ShapeConstructors, TableAndChartShapesCarryTheFrameAndNothingElse) {
  const Transform t{10, 20, 300, 200, 15.0};
  const Shape table = Shape::table(2, 3, t);
  ASSERT_TRUE(std::holds_alternative<ShapeKind::Table>(table.kind));
  // The table is built with the frame's width and height, 300 and 200, so its grid and its frame
  // agree from the start. Position and rotation do not enter into it.
  EXPECT_EQ(std::get<ShapeKind::Table>(table.kind), model_prisk::table::Table::create(2, 3, 300, 200));
  EXPECT_EQ(std::get<ShapeKind::Table>(table.kind).rows.size(), 2u);
  EXPECT_EQ(std::get<ShapeKind::Table>(table.kind).cols.size(), 3u);

  model_prisk::chart::ChartShape chart;
  chart.workbook = core_model::media::MediaId{4};
  const Shape charted = Shape::chart(chart, t);
  ASSERT_TRUE(std::holds_alternative<ShapeKind::Chart>(charted.kind));
  // The chart alternative holds its payload behind an indirection, so it is dereferenced to
  // compare the contents.
  EXPECT_EQ(*std::get<ShapeKind::Chart>(charted.kind), chart);

  // Everything beyond the frame and kind is the record's default.
  for (Shape s : {table, charted}) {
    EXPECT_EQ(s.transform, t);
    // Resetting kind and frame on the loop's copy leaves the remaining fields to be compared with
    // a default shape in one go. The id is among them and is still 0, so a caller who needs a
    // distinct id has to set it.
    s.kind = ShapeKind{};
    s.transform = Transform{};
    EXPECT_EQ(s, Shape{});
    EXPECT_EQ(s.id, NodeId{0});
  }

  // A copied chart shape is a chart of its own.
  Shape copy = charted;
  // Clearing the workbook goes through the indirection. If copying duplicated just the handle,
  // `charted` would lose its workbook too, which the last check rules out.
  std::get<ShapeKind::Chart>(copy.kind)->workbook.reset();
  EXPECT_NE(copy, charted);
  EXPECT_EQ(std::get<ShapeKind::Chart>(charted.kind)->workbook, core_model::media::MediaId{4});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
