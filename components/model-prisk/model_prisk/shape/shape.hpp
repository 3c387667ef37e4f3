#pragma once
// Shape: one object on a slide, layout or master, or a child of a group: its node id and display
// name, its frame, its kind with the kind's payload, fill and outline, the placeholder role it plays
// with the placeholder's index, alternative text, the click action in the slide show, two flags and
// the references into the theme that its shape style makes. Plain data: copies are deep and two
// shapes are equal when every field is (numbers inside compare as numbers, so a NaN anywhere makes a
// shape unequal even to itself).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/color.hpp"
#include "core_model/geometry/records.hpp"
#include "json/json.hpp"
#include "model_prisk/chart/chart_shape.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/shape/line.hpp"
#include "model_prisk/shape/shape_kind.hpp"
#include "model_prisk/shape/transform.hpp"

namespace model_prisk::shape {

struct Shape {
  // 0 until the presentation numbers the shape.
  NodeId id;
  // Empty until the shape is named; when ids are given out, it gets the built-in name.
  std::string name;
  Transform transform;
  ShapeKind kind;
  Fill fill;
  Line line;
  std::optional<layout::PlaceholderKind> placeholder;
  // Pairs a slide's placeholder with its layout's; 0 is an index like any other.
  std::optional<std::uint32_t> placeholder_idx;
  // Present but empty is not absent.
  std::optional<std::string> alt;
  std::optional<link::Hyperlink> click_action;
  bool hidden = false;
  bool lock_aspect = false;
  // The text colour of the shape's style; none when it has no style colour.
  std::optional<core_model::color::Color> text_color;
  // The theme effect style: 0 none, 1 to 3 the format scheme's effect styles. Files give at most
  // 3; JSON may give any byte, which the file writer bounds.
  std::uint8_t effect_ref = 0;
  // The theme fill the shape's style gives it, drawn and saved while the shape has no fill of its
  // own (`fill` then holds the reference's colour, and setting the fill drops the reference).
  std::optional<FillRef> fill_ref;

  // ---- new shapes: id 0, no name, no fill, the default outline, nothing optional, no flags ----

  // A table of rows × cols default cells sharing out the frame's width and height.
  static Shape table(std::size_t rows, std::size_t cols, const Transform& frame);
  static Shape chart(chart::ChartShape chart, const Transform& frame);
  // A group of shapes whose frames are on the slide: the group's frame is their common bounds and
  // the children are moved to be relative to it, in the order given.
  static Shape group(std::vector<Shape> children);

  // ---- names (shape_default_name.cpp) ----

  // The built-in name: by placeholder role when the shape has one, else by kind ("TextBox",
  // the preset's name, "Picture", "Straight Arrow Connector", "Video", ...). Ignores `name`.
  std::string_view default_name() const;
  // Names an unnamed shape "<built-in name> <id>". A name of any length, even blanks alone, stays;
  // a group's children are named on their own.
  void fill_default_name();

  // ---- frames (shape_geometry.cpp) ----

  // The shape's frame on the slide, given the frame on the slide of the group that directly holds it.
  Transform absolute_transform(const Transform& parent) const;

  // ---- connectors (connector/sites.cpp) ----

  // Where connectors attach, in the shape's own unturned, unmirrored box, the centre last: an auto
  // shape's from its geometry and adjust values, a rectangle's for pictures, tables, charts and
  // clips; none for groups and connectors.
  std::vector<core_model::geometry::Site> connection_sites() const;

  // Defined once in the library (shape.cpp): a shape's copies and comparison reach its kind's.
  Shape() = default;
  Shape(const Shape&);
  Shape(Shape&&) noexcept;
  Shape& operator=(const Shape&);
  Shape& operator=(Shape&&) noexcept;
  ~Shape();
  bool operator==(const Shape&) const;
};

}  // namespace model_prisk::shape

template <>
struct json::Record<model_prisk::shape::Shape> {
  using T = model_prisk::shape::Shape;
  static constexpr std::string_view name = "Shape";
  static constexpr auto members = json::Members{json::required("id", &T::id),
                                                json::defaulted("name", &T::name),
                                                json::required("transform", &T::transform),
                                                json::required("kind", &T::kind),
                                                json::defaulted("fill", &T::fill),
                                                json::defaulted("line", &T::line),
                                                json::optional("placeholder", &T::placeholder),
                                                json::optional("placeholderIdx", &T::placeholder_idx),
                                                json::optional("alt", &T::alt),
                                                json::optional("clickAction", &T::click_action),
                                                json::defaulted("hidden", &T::hidden, json::omit_if_false),
                                                json::defaulted("lockAspect", &T::lock_aspect, json::omit_if_false),
                                                json::optional("textColor", &T::text_color),
                                                json::defaulted("effectRef", &T::effect_ref, json::omit_if_zero),
                                                json::optional("fillRef", &T::fill_ref)};
};
JSON_CODEC(model_prisk::shape::Shape);
