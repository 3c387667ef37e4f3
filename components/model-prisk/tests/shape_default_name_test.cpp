/*
 * Checks the name a shape gets when it has none of its own. `default_name` picks a base name from
 * the placeholder role if there is one, otherwise from the kind, and `fill_default_name` writes
 * that base plus the shape's id into an empty name. Small builders make shapes that differ from
 * the default in just the parts that matter, and tables pair them with the expected text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model_prisk/shape/shape.hpp"
#include "shape_print.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::AutoColor;
using core_model::color::Color;
using core_model::geometry::CustomPreset;
using core_model::geometry::NamedPreset;
using core_model::geometry::Preset;
using core_model::media::MediaId;
using model_prisk::NodeId;
using model_prisk::clip::MediaClip;
using model_prisk::clip::MediaKind;
using model_prisk::connector::ArrowKind;
using model_prisk::connector::Connector;
using model_prisk::layout::PlaceholderKind;
using model_prisk::shape::AutoShape;
using model_prisk::shape::Fill;
using model_prisk::shape::GroupShape;
using model_prisk::shape::PictureShape;
using model_prisk::shape::Shape;
using model_prisk::shape::ShapeKind;
using model_prisk::text::TextBody;

// Everything but the kind stays at the record's default: no placeholder, an empty name and id 0.
// Taking ShapeKind by value lets callers pass a payload such as a PictureShape directly.
Shape of(ShapeKind kind) {
  Shape s;
  s.kind = std::move(kind);
  return s;
}

// `text` decides whether a text body is present at all; the body itself is a default one, so the
// tests depend on its presence and not on its content.
Shape auto_shape(Preset geometry, bool text) {
  return of(AutoShape{std::move(geometry), {}, text ? std::optional<TextBody>(TextBody{}) : std::nullopt});
}

Shape connector(core_model::geometry::ConnectorKind kind, ArrowKind head, ArrowKind tail) {
  Connector c;
  c.kind = kind;
  c.head.kind = head;
  c.tail.kind = tail;
  return of(c);
}

Shape clip(MediaKind kind) {
  MediaClip c;
  c.kind = kind;
  return of(c);
}

// A rectangle counts as a text box when it has a text body and neither fill nor outline paint.
// Either paint, or a missing body, turns it back into "Rectangle".
TEST(ShapeDefaultName, ByKindWhenNoPlaceholder) {
  Shape filled = auto_shape(NamedPreset::Rect, true);
  filled.fill = Fill{Color{AutoColor{}}};
  Shape outlined = auto_shape(NamedPreset::Rect, true);
  outlined.line.fill = Fill{Color{AutoColor{}}};
  Shape wide_line = auto_shape(NamedPreset::Rect, true);
  wide_line.line.width = 0;  // only the outline's paint counts, not its width
  // A shape's own name must not leak into its default name, so this one still yields "Rectangle".
  Shape named = auto_shape(NamedPreset::Rect, false);
  named.name = "Logo";
  using core_model::geometry::ConnectorKind;

  // The text box rule stops at the rectangle: an ellipse with text is still "Oval". Likewise an
  // arrow tip changes the name of a straight connector, while the elbow connector with tips at
  // both ends keeps its plain name. A line drawn as an auto shape and a tipless straight connector
  // share one name.
  const std::vector<std::pair<Shape, std::string>> cases = {
      {auto_shape(NamedPreset::Rect, true), "TextBox"},
      {wide_line, "TextBox"},
      {filled, "Rectangle"},
      {outlined, "Rectangle"},
      {auto_shape(NamedPreset::Rect, false), "Rectangle"},
      {named, "Rectangle"},
      {auto_shape(NamedPreset::Ellipse, true), "Oval"},
      {auto_shape(NamedPreset::RoundRect, false), "Rounded Rectangle"},
      {auto_shape(NamedPreset::Line, false), "Straight Connector"},
      {auto_shape(CustomPreset{}, true), "Freeform"},
      {of(PictureShape{MediaId{1}, {}}), "Picture"},
      {of(GroupShape{}), "Group"},
      {connector(ConnectorKind::Straight, ArrowKind::None, ArrowKind::None), "Straight Connector"},
      {connector(ConnectorKind::Straight, ArrowKind::None, ArrowKind::Triangle), "Straight Arrow Connector"},
      {connector(ConnectorKind::Elbow, ArrowKind::Oval, ArrowKind::Triangle), "Elbow Connector"},
      {connector(ConnectorKind::Curved, ArrowKind::None, ArrowKind::None), "Curved Connector"},
      {Shape::table(1, 1, {}), "Table"},
      {Shape::chart({}, {}), "Chart"},
      {clip(MediaKind::Video), "Video"},
      {clip(MediaKind::Audio), "Audio"},
  };
  for (const auto& [shape, name] : cases) EXPECT_EQ(shape.default_name(), name) << json::to_text(shape.kind);
}

// The three shapes would otherwise be called "TextBox", "Picture" and "Chart", so any kind name
// that wins over the role shows up here.
TEST(ShapeDefaultName, PlaceholderRoleComesBeforeTheKind) {
  const std::vector<std::pair<PlaceholderKind, std::string>> roles = {
      {PlaceholderKind::Title, "Title"},
      {PlaceholderKind::CenteredTitle, "Title"},
      {PlaceholderKind::Subtitle, "Subtitle"},
      {PlaceholderKind::Body, "Content Placeholder"},
      {PlaceholderKind::Picture, "Picture Placeholder"},
      {PlaceholderKind::Chart, "Chart Placeholder"},
      {PlaceholderKind::Table, "Table Placeholder"},
      {PlaceholderKind::DateTime, "Date Placeholder"},
      {PlaceholderKind::Footer, "Footer Placeholder"},
      {PlaceholderKind::SlideNumber, "Slide Number Placeholder"},
  };
  // A text box, a picture and a chart all take the role's name.
  for (Shape shape : {auto_shape(NamedPreset::Rect, true), of(PictureShape{}), Shape::chart({}, {})}) {
    for (const auto& [role, name] : roles) {
      // Each pass overwrites the role on the loop's own copy, so no state from the previous role
      // is left.
      shape.placeholder = role;
      EXPECT_EQ(shape.default_name(), name) << json::to_text(shape.kind);
    }
  }
}

// The filled name is the default name, a space and the id, as in "Picture 42". Empty means zero
// characters: a name of one space counts as given and is kept.
TEST(ShapeDefaultName, FillsOnlyAnEmptyName) {
  struct Case {
    Shape shape;
    std::string name;
  };
  Shape picture = of(PictureShape{MediaId{1}, {}});
  picture.id = NodeId{42};
  Shape blank = picture;
  blank.name = " ";
  Shape numbered = auto_shape(NamedPreset::RoundRect, false);
  // The largest unsigned 64-bit id; formatting it through a signed type would print -1.
  numbered.id = NodeId{18446744073709551615u};
  // Both children have empty names and must still have them afterwards, since filling does not
  // descend into a group.
  Shape group = of(GroupShape{{picture, Shape{}}});
  group.id = NodeId{7};

  const std::vector<Case> cases = {
      {picture, "Picture 42"},  {blank, " "},       {numbered, "Rounded Rectangle 18446744073709551615"},
      {Shape{}, "Rectangle 0"}, {group, "Group 7"},
  };
  // The loop takes a copy because `fill_default_name` changes the shape in place. `expected` is
  // built from the unfilled shape, so an unwanted change elsewhere breaks the comparison.
  for (Case c : cases) {
    Shape expected = c.shape;
    expected.name = c.name;
    c.shape.fill_default_name();
    EXPECT_EQ(c.shape, expected) << c.name;  // nothing but the name changes, children included
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
