// Shapes made from descriptions and the commands on their properties: where a new shape goes, its
// id and name, what a description may not hold, and each property command with its undo.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "model_prisk/shape/group_depth.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/shape_edits.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::AutoShape;
using model_prisk::shape::GroupShape;

// One slide (id 1) holding exactly `shapes`, the counter at `next`.
PriskDocument slide_with(std::vector<Shape> shapes, std::uint64_t next) {
  Presentation p = with_slides(1);
  p.slides[0].shapes = std::move(shapes);
  p.next_id = next;
  return document_of(std::move(p));
}

const Slide& first_slide(const PriskDocument& d) { return d.presentation.slides[0]; }

std::string add_shape(std::string_view shape, std::string_view extra = "") {
  return R"({"type":"addShape","slide":1,"shape":)" + std::string(shape) + std::string(extra) + "}";
}

std::string auto_shape(int id) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"transform":{"x":0,"y":0,"w":100,"h":100},"kind":{"kind":"auto","value":{"geometry":"rect"}}})";
}

std::string group_of(int id, const std::vector<std::string>& members) {
  std::string text = R"({"id":)" + std::to_string(id) +
                     R"(,"transform":{"x":0,"y":0,"w":500,"h":500},"kind":{"kind":"group","value":{"children":[)";
  for (std::size_t i = 0; i < members.size(); ++i) text += (i ? "," : "") + members[i];
  return text + "]}}}";
}

std::string connector_of(int id, std::string_view ends) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"transform":{"x":0,"y":0,"w":10,"h":10},"kind":{"kind":"connector","value":{)" + std::string(ends) + "}}}";
}

TEST(ShapeCreation, FrameCheck) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    Transform frame;
    const char* refusal;  // null: accepted
  } cases[] = {
      {{-5, -5, 0, 0, 0, true, true}, nullptr},
      {{0, 0, -1, 10}, "shape size must not be negative"},
      {{0, 0, 10, -1, nan}, "shape size must not be negative"},
      {{0, 0, 10, 10, nan}, "rotation must be finite"},
      {{0, 0, 10, 10, -inf}, "rotation must be finite"},
      // What a PPTX file can hold, and a unit past it.
      {{-27273042329600, 27273042316900, 27273042316900, 0}, nullptr},
      {{0, 0, 27273042316901, 10}, "shape size out of range"},
      {{0, 0, 10, std::numeric_limits<std::int64_t>::max()}, "shape size out of range"},
      {{std::numeric_limits<std::int64_t>::max(), 0, 10, 10}, "shape position out of range"},
      {{0, -27273042329601, 10, 10}, "shape position out of range"},
      {{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min(), 0, 0},
       "shape position out of range"},
  };
  for (const auto& c : cases) {
    auto checked = prisk_core::doc::check_transform(c.frame);
    if (!c.refusal) {
      EXPECT_TRUE(checked.has_value());
    } else {
      EXPECT_EQ(checked.error(), invalid_command(c.refusal));
    }
  }
  // Refused before an id is handed out.
  auto d = slide_with({}, 57);
  expect_refused(
      d,
      add_shape(R"({"id":-1,"transform":{"x":0,"y":0,"w":-1,"h":5},"kind":{"kind":"group","value":{"children":[]}}})"),
      invalid_command("shape size must not be negative"));
  expect_refused(d,
                 add_shape(R"({"id":-1,"transform":{"x":9223372036854775807,"y":0,"w":9223372036854775807,)"
                           R"("h":9223372036854775807},"kind":{"kind":"group","value":{"children":[]}}})"),
                 invalid_command("shape size out of range"));
  EXPECT_EQ(d.presentation.next_id, 57u);
}

TEST(ShapeCreation, GroupsNestNoDeeperThanADocumentHoldsThem) {
  const auto nested = [](std::size_t levels) {
    std::string text = auto_shape(-1);
    for (std::size_t level = 0; level < levels; ++level) text = group_of(-2 - static_cast<int>(level), {text});
    return text;
  };
  const std::size_t deepest = model_prisk::shape::max_group_depth;
  auto d = slide_with({}, 57);
  expect_refused(d, add_shape(nested(deepest + 1)),
                 invalid_command("groups may nest at most " + std::to_string(deepest) + " deep"));
  ASSERT_TRUE(expect_applies(d, add_shape(nested(deepest))));
  EXPECT_EQ(model_prisk::shape::group_depth(first_slide(d).shapes.at(0)), deepest);
}

TEST(ShapeCreation, PlacesNamesAndNumbersTheShape) {
  const struct {
    const char* index;
    std::size_t position;
  } cases[] = {{"", 3}, {R"(,"index":0)", 0}, {R"(,"index":3)", 3}, {R"(,"index":1)", 1}};
  for (const auto& c : cases) {
    auto d = slide_with({rectangle(10, 0, 0), rectangle(11, 0, 0), rectangle(12, 0, 0)}, 57);
    auto checked = expect_applies(d, add_shape(auto_shape(-1), c.index));
    ASSERT_TRUE(checked) << c.index;
    const Shape& made = first_slide(d).shapes.at(c.position);
    EXPECT_EQ(made.id, NodeId{57});
    EXPECT_EQ(made.name, "Rectangle 57");
    EXPECT_EQ(made.line, model_prisk::shape::Line{});
    EXPECT_EQ(checked->patch.id_map, (std::vector<std::pair<std::int64_t, NodeId>>{{-1, NodeId{57}}}));
    EXPECT_EQ(checked->patch.slides.size(), 1u);
  }
}

TEST(ShapeCreation, DescriptionMembers) {
  auto d = slide_with({}, 20);
  // An empty alternative text and a link without an address are dropped; a given name stays;
  // the body without paragraphs gets its empty one.
  ASSERT_TRUE(expect_applies(
      d, add_shape(R"({"id":40,"transform":{"x":0,"y":0,"w":100,"h":100},"name":"Sun","alt":"","hidden":true,)"
                   R"("clickAction":{"target":{"kind":"url","value":"  "}},)"
                   R"("kind":{"kind":"auto","value":{"geometry":"ellipse","text":{}}}})")));
  const Shape& made = first_slide(d).shapes.at(0);
  EXPECT_EQ(made.id, NodeId{40});
  EXPECT_EQ(made.name, "Sun");
  EXPECT_FALSE(made.alt.has_value());
  EXPECT_FALSE(made.click_action.has_value());
  EXPECT_TRUE(made.hidden);
  EXPECT_EQ(std::get<AutoShape>(made.kind).text->paragraphs.size(), 1u);
}

TEST(ShapeCreation, GroupWithConnectorToEarlierMembers) {
  auto d = slide_with({}, 30);
  auto checked = expect_applies(
      d, add_shape(group_of(
             -1, {auto_shape(-2), auto_shape(-3),
                  connector_of(-4, R"("bends":0,"start":{"shape":-2,"site":1},"end":{"shape":-3,"site":3})")})));
  ASSERT_TRUE(checked);
  // Ids in pre-order: the group, then its members.
  EXPECT_EQ(checked->patch.id_map, (std::vector<std::pair<std::int64_t, NodeId>>{
                                       {-1, NodeId{30}}, {-2, NodeId{31}}, {-3, NodeId{32}}, {-4, NodeId{33}}}));
  const auto& group = first_slide(d).shapes.at(0);
  EXPECT_EQ(group.name, "Group 30");
  const auto& c = connector_in(first_slide(d), 33);
  EXPECT_EQ(c.start, (model_prisk::connector::Attach{NodeId{31}, 1}));
  EXPECT_EQ(c.end, (model_prisk::connector::Attach{NodeId{32}, 3}));
  EXPECT_EQ(c.bends, 1);
}

TEST(ShapeCreation, ConnectorBendsAreKeptWithinOneToFour) {
  const struct {
    int given;
    int kept;
  } cases[] = {{0, 1}, {1, 1}, {4, 4}, {7, 4}, {255, 4}};
  for (const auto& c : cases) {
    auto d = slide_with({}, 30);
    ASSERT_TRUE(expect_applies(d, add_shape(connector_of(-1, R"("bends":)" + std::to_string(c.given)))));
    EXPECT_EQ(connector_in(first_slide(d), 30).bends, c.kept) << c.given;
  }
}

TEST(ShapeCreation, Refusals) {
  using E = PriskError;
  const std::string temp_twice = group_of(-1, {auto_shape(-2), auto_shape(-2)});
  const std::string later_member =
      group_of(-1, {auto_shape(-2), connector_of(-4, R"("end":{"shape":-9,"site":0})"), auto_shape(-9)});
  const std::string picture =
      R"({"id":-1,"transform":{"x":0,"y":0,"w":1,"h":1},"kind":{"kind":"picture","value":{"media":5}}})";
  const std::string bad_body = R"({"id":-1,"transform":{"x":0,"y":0,"w":1,"h":1},)"
                               R"("kind":{"kind":"auto","value":{"geometry":"rect","text":{"props":{"columns":0}}}}})";
  const std::string to_group = connector_of(-1, R"("start":{"shape":20,"site":0})");
  const struct {
    std::string command;
    E error;
  } cases[] = {
      {R"({"type":"addShape","slide":99,"shape":)" + auto_shape(-1) + "}", E{E::UnknownSlide{NodeId{99}}}},
      {add_shape(auto_shape(-1), R"(,"index":2)"), invalid_command("shape index 2 out of range 0..=1")},
      {add_shape(temp_twice), invalid_command("temporary id -2 used twice")},
      {add_shape(auto_shape(10)), invalid_command("id 10 is already in use")},
      {add_shape(later_member), invalid_command("unknown temporary id -9")},
      {add_shape(picture), E{E::UnknownMedia{5}}},
      {add_shape(bad_body), invalid_command("0 text columns (1\u201316)")},
      {add_shape(to_group),
       invalid_command("invalid slide NodeId(1): connector 30 is attached to shape 20, which cannot take it")},
  };
  for (const auto& c : cases) {
    auto d = slide_with({group(20, {rectangle(10, 0, 0)})}, 30);
    expect_refused(d, c.command, c.error);
  }
}

// ---- the commands on existing shapes ----

TEST(ShapeProperties, DeletingMembersRemovesEmptiedGroups) {
  const struct {
    const char* ids;
    std::vector<std::uint64_t> left;  // top-level ids afterwards
    std::size_t members_of_20;
  } cases[] = {
      {"[11,12]", {20, 30}, 1},
      {"[11,12,13]", {30}, 0},
      // A group that only held an emptied group goes with it.
      {"[41]", {20}, 3},
  };
  for (const auto& c : cases) {
    auto d = slide_with({group(20, {rectangle(11, 0, 0), rectangle(12, 0, 0), rectangle(13, 0, 0)}),
                         group(30, {group(40, {rectangle(41, 0, 0)})})},
                        50);
    ASSERT_TRUE(expect_applies(d, std::string(R"({"type":"deleteShapes","ids":)") + c.ids + "}"));
    std::vector<std::uint64_t> left;
    for (const auto& s : first_slide(d).shapes) left.push_back(s.id.value);
    EXPECT_EQ(left, c.left) << c.ids;
    if (const Shape* g = first_slide(d).find_shape(NodeId{20})) {
      EXPECT_EQ(std::get<GroupShape>(g->kind).children.size(), c.members_of_20);
    }
  }
  auto d = slide_with({rectangle(11, 0, 0)}, 50);
  expect_refused(d, R"({"type":"deleteShapes","ids":[11,77]})", PriskError{PriskError::UnknownShape{NodeId{77}}});
}

TEST(ShapeProperties, DeletingAnAttachedShapeFreesTheConnectorEnd) {
  auto d = slide_with({rectangle(10, 0, 0), rectangle(11, 5000, 0), connector(12, {1000, 500, 4000, 0}, 10, 11)}, 50);
  ASSERT_TRUE(expect_applies(d, R"({"type":"deleteShapes","ids":[10]})"));
  const auto& c = connector_in(first_slide(d), 12);
  EXPECT_FALSE(c.start.has_value());
  EXPECT_TRUE(c.end.has_value());
}

TEST(ShapeProperties, ResizingAGroupScalesItsMembers) {
  const auto members = [] {
    return std::vector<Shape>{rectangle(11, 100, 200, 300, 401), group(12, {rectangle(13, 10, 10, 50, 50)})};
  };
  const struct {
    Transform from, to;
    Transform member, nested;
  } cases[] = {
      {{0, 0, 1000, 1000}, {0, 0, 2000, 500}, {200, 100, 600, 201}, {20, 5, 100, 25}},
      // A group without width keeps its members' horizontal values.
      {{0, 0, 0, 1000}, {7, 0, 300, 2000}, {100, 400, 300, 802}, {10, 20, 50, 100}},
  };
  for (const auto& c : cases) {
    Shape g = group(20, members());
    g.transform = c.from;
    std::get<GroupShape>(g.kind).children[1].transform = {0, 0, 100, 100};
    auto d = slide_with({g}, 50);
    const std::string frame = json::to_text(c.to);
    ASSERT_TRUE(expect_applies(d, R"({"type":"setTransform","shapes":[[20,)" + frame + "]]}"));
    const Slide& s = first_slide(d);
    EXPECT_EQ(s.shapes[0].transform, c.to);
    EXPECT_EQ(s.find_shape(NodeId{11})->transform, c.member);
    EXPECT_EQ(s.find_shape(NodeId{13})->transform, c.nested);
  }
  auto d = slide_with({rectangle(10, 0, 0)}, 50);
  expect_refused(
      d,
      R"({"type":"setTransform","shapes":[[10,{"x":0,"y":0,"w":5,"h":5,"rotationDeg":1}],[10,{"x":0,"y":0,"w":-5,"h":5}]]})",
      invalid_command("shape size must not be negative"));
  expect_refused(d, R"({"type":"setTransform","shapes":[[99,{"x":0,"y":0,"w":5,"h":5}]]})",
                 PriskError{PriskError::UnknownShape{NodeId{99}}});
}

TEST(ShapeProperties, ScaleShapesRoundsHalfAwayAndSaturates) {
  const std::int64_t big = std::numeric_limits<std::int64_t>::max();
  const struct {
    Transform frame;
    double fx, fy;
    Transform scaled;
  } cases[] = {
      {{1, 3, 5, 7, 30, true}, 0.5, 0.5, {1, 2, 3, 4, 30, true}},
      {{-1, -3, 5, 7}, 0.5, 1.5, {-1, -5, 3, 11}},
      {{big, 0, big, 10}, 2.0, std::nan(""), {big, 0, big, 0}},
  };
  for (const auto& c : cases) {
    std::vector<Shape> shapes{rectangle(1, 0, 0)};
    shapes[0].transform = c.frame;
    prisk_core::doc::scale_shapes(shapes, c.fx, c.fy);
    EXPECT_EQ(shapes[0].transform, c.scaled);
  }
}

TEST(ShapeProperties, StyleReachesGroupMembers) {
  using model_prisk::shape::Fill;
  using model_prisk::shape::Line;
  const Fill red = core_model::color::Color(core_model::color::Rgb{255, 0, 0});
  Line thick;
  thick.width = 50800;
  thick.fill = red;
  Shape styled = rectangle(11, 0, 0);
  styled.fill = red;
  styled.line = thick;
  // The theme fill its style gives it goes with the first fill the shape gets of its own.
  styled.fill_ref = model_prisk::shape::FillRef{3, core_model::color::Color(core_model::color::Rgb{255, 0, 0})};
  const struct {
    const char* members;
    Fill fill;
    Line line;
    bool keeps_ref;
  } cases[] = {
      {"", red, thick, true},
      {R"(,"line":null)", red, Line{}, true},
      {R"(,"fill":null,"line":null)", Fill{}, Line{}, false},
      {R"(,"fill":{"kind":"solid","value":{"kind":"rgb","value":"00FF00"}})",
       core_model::color::Color(core_model::color::Rgb{0, 255, 0}), thick, false},
  };
  for (const auto& c : cases) {
    Shape inner = styled;
    inner.id = NodeId{13};
    Shape g = group(20, {styled, group(12, {inner})});
    g.fill = red;
    auto d = slide_with({g}, 50);
    auto checked = expect_applies(d, std::string(R"({"type":"setShapeStyle","shapes":[20])") + c.members + "}");
    ASSERT_TRUE(checked) << c.members;
    EXPECT_EQ(checked->patch.slides.size(), 1u);
    const Slide& s = first_slide(d);
    EXPECT_EQ(s.shapes[0].fill, red) << "the group keeps its own";
    for (std::uint64_t id : {11u, 13u}) {
      const Shape* member = s.find_shape(NodeId{id});
      EXPECT_EQ(member->fill, c.fill) << c.members;
      EXPECT_EQ(member->line, c.line) << c.members;
      EXPECT_EQ(member->fill_ref.has_value(), c.keeps_ref) << c.members;
    }
  }
}

TEST(ShapeProperties, SingleMembers) {
  Shape named = rectangle(10, 0, 0);
  named.name = "Box";
  named.alt = "old";
  const struct {
    const char* command;
    void (*check)(const Shape&);
  } cases[] = {
      {R"({"type":"setName","shape":10,"name":""})", [](const Shape& s) { EXPECT_EQ(s.name, ""); }},
      {R"({"type":"setAltText","shape":10,"alt":""})", [](const Shape& s) { EXPECT_FALSE(s.alt); }},
      {R"({"type":"setAltText","shape":10})", [](const Shape& s) { EXPECT_FALSE(s.alt); }},
      {R"({"type":"setAltText","shape":10,"alt":"new"})", [](const Shape& s) { EXPECT_EQ(s.alt, "new"); }},
      {R"({"type":"setClickAction","shapes":[10],"action":{"target":{"kind":"slide","value":{"kind":"next"}}}})",
       [](const Shape& s) { EXPECT_TRUE(s.click_action); }},
      {R"({"type":"setShapesHidden","shapes":[10],"hidden":true})", [](const Shape& s) { EXPECT_TRUE(s.hidden); }},
      {R"({"type":"setLockAspect","shapes":[10],"locked":true})", [](const Shape& s) { EXPECT_TRUE(s.lock_aspect); }},
  };
  for (const auto& c : cases) {
    auto d = slide_with({named}, 50);
    ASSERT_TRUE(expect_applies(d, c.command)) << c.command;
    c.check(first_slide(d).shapes[0]);
  }
  auto d = slide_with({named}, 50);
  expect_refused(d, R"({"type":"setClickAction","shapes":[10],"action":{"target":{"kind":"url","value":"   "}}})",
                 invalid_command("a hyperlink needs an address"));
  expect_refused(d, R"({"type":"setName","shape":11,"name":"x"})", PriskError{PriskError::UnknownShape{NodeId{11}}});
}

TEST(ShapeProperties, Geometry) {
  Shape rounded = rectangle(10, 0, 0);
  std::get<AutoShape>(rounded.kind).geometry = *core_model::geometry::Preset::from_prst("roundRect");
  std::get<AutoShape>(rounded.kind).adjust = {{"adj", 5000}};
  Shape rect = rectangle(11, 0, 0);
  std::get<AutoShape>(rect.kind).geometry = *core_model::geometry::Preset::from_prst("rect");
  const auto preset = [](const char* name) { return *core_model::geometry::Preset::from_prst(name); };
  const struct {
    const char* command;
    const char* geometry;
    core_model::geometry::Adjusts adjust;
  } cases[] = {
      {R"({"type":"setGeometry","shapes":[10],"geometry":"rect"})", "rect", {}},
      {R"({"type":"setGeometry","shapes":[10],"geometry":"roundRect"})", "roundRect", {{"adj", 5000}}},
      {R"({"type":"setGeometry","shapes":[10],"geometry":"roundRect","adjust":{"adj":20000}})",
       "roundRect",
       {{"adj", 20000}}},
      {R"({"type":"setGeometry","shapes":[10],"adjust":{}})", "roundRect", {}},
  };
  for (const auto& c : cases) {
    auto d = slide_with({rounded, rect}, 50);
    ASSERT_TRUE(expect_applies(d, c.command)) << c.command;
    const auto& made = std::get<AutoShape>(first_slide(d).shapes[0].kind);
    EXPECT_EQ(made.geometry, preset(c.geometry)) << c.command;
    EXPECT_EQ(made.adjust, c.adjust) << c.command;
  }
  Shape picture = rectangle(12, 0, 0);
  picture.kind = model_prisk::shape::PictureShape{};
  auto d = slide_with({rounded, rect, picture}, 50);
  // The first shape alone would take the key; the second does not, so neither changes.
  expect_refused(d, R"({"type":"setGeometry","shapes":[10,11],"adjust":{"adj":1}})",
                 invalid_command("rect has no adjust value adj"));
  expect_refused(d, R"({"type":"setGeometry","shapes":[10,12],"geometry":"rect"})",
                 invalid_command("shape 12 is not an auto shape"));
  expect_refused(d, R"({"type":"setGeometry","shapes":[10],"geometry":"ellipse","adjust":{"adj":1}})",
                 invalid_command("ellipse has no adjust value adj"));
}

TEST(ShapeProperties, PruneEmptyGroups) {
  std::vector<Shape> shapes{group(1, {}), rectangle(2, 0, 0), group(3, {group(4, {}), rectangle(5, 0, 0)}),
                            group(6, {group(7, {group(8, {})})})};
  prisk_core::doc::prune_empty_groups(shapes);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].id, NodeId{2});
  EXPECT_EQ(shapes[1].id, NodeId{3});
  EXPECT_EQ(std::get<GroupShape>(shapes[1].kind).children.size(), 1u);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
