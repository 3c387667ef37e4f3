/*
 * Plain data records for edits to whole shapes, with the JSON description of each. Most of them
 * carry a list of shape ids and one new value for the whole list, so a single command, and a
 * single undo step, covers a selection. The way a member is wrapped decides what a request can
 * say: a plain member must be given, an optional one treats null as absent, and a Tristate keeps
 * null and absent apart. The reader fills a record by its tag and puts it in the PriskCommand
 * variant, where the kind is read from the index.
 */
#pragma once
// The commands on whole shapes: adding one from a description, deleting them, their frames, fill and line,
// geometry and adjust values, name, alternative text, and the hidden and lock-aspect flags.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/preset.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/shape/line.hpp"
#include "model_prisk/shape/transform.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/new_shape.hpp"
#include "prisk_core/command/tristate.hpp"

namespace prisk_core::command {

// None appends the shape after the slide's last one.
struct AddShape {
  model_prisk::NodeId slide;
  NewShape shape;
  // Unsigned, so the end of the slide is said by none and not by a negative number; 0 is a real
  // position.
  std::optional<std::uint32_t> index;

  bool operator==(const AddShape&) const = default;
};

struct DeleteShapes {
  // Comparison is by order as well as content, so the same ids in another order make a different
  // command.
  std::vector<model_prisk::NodeId> ids;

  bool operator==(const DeleteShapes&) const = default;
};

// Each shape with its new frame.
struct SetTransform {
  // Pairs, unlike the other lists here, because each shape gets a frame of its own. The type
  // itself does not stop an id from appearing twice.
  std::vector<std::pair<model_prisk::NodeId, model_prisk::shape::Transform>> shapes;

  bool operator==(const SetTransform&) const = default;
};

// Absent leaves the shapes' fill or line as it is; null takes the fill away or puts the default
// outline back.
struct SetShapeStyle {
  std::vector<model_prisk::NodeId> shapes;
  // An optional could not tell "leave the fill" from "take the fill away"; the Tristate holds
  // absent, null and a value as three states.
  Tristate<model_prisk::shape::Fill> fill;
  Tristate<model_prisk::shape::Line> line;

  bool operator==(const SetShapeStyle&) const = default;
};

struct SetName {
  model_prisk::NodeId shape;
  // A plain string, so an empty name is a value like any other here, whereas the alternative text
  // below also has none.
  std::string name;

  bool operator==(const SetName&) const = default;
};

// None, like an empty text, removes the alternative text.
struct SetAltText {
  model_prisk::NodeId shape;
  // None and an empty text stay different under comparison, although both have the same effect on
  // the shape.
  std::optional<std::string> alt;

  bool operator==(const SetAltText&) const = default;
};

// Adjust values by guide name; a name given twice keeps its last value.
struct SetGeometry {
  std::vector<model_prisk::NodeId> shapes;
  // A plain optional, so null cannot ask for the geometry to be removed here; in PicturePatch the
  // geometry is a Tristate and null does just that.
  std::optional<core_model::geometry::Preset> geometry;
  // Separate from the preset: a command may change the preset, the adjust values or both.
  std::optional<core_model::geometry::Adjusts> adjust;

  bool operator==(const SetGeometry&) const = default;
};

struct SetShapesHidden {
  std::vector<model_prisk::NodeId> shapes;
  // The wanted state and not a toggle, so a mixed selection ends up alike and running the command
  // twice gives the same result.
  bool hidden = false;

  bool operator==(const SetShapesHidden&) const = default;
};

struct SetLockAspect {
  std::vector<model_prisk::NodeId> shapes;
  bool locked = false;

  bool operator==(const SetLockAspect&) const = default;
};

// The kinds declared here; their arms are in doc/shape_arms.cpp.
using ShapeCommands = Family<AddShape, DeleteShapes, SetTransform, SetShapeStyle, SetName, SetAltText, SetGeometry,
                             SetShapesHidden, SetLockAspect>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::AddShape> {
  using T = prisk_core::command::AddShape;
  // Checked at compile time against the kind at the same index of the variant, so a record copied
  // from another command with its old name does not build.
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::AddShape);
  static constexpr auto members = json::Members{json::required("slide", &T::slide), json::required("shape", &T::shape),
                                                json::optional("index", &T::index)};
};
JSON_READ_CODEC(prisk_core::command::AddShape);

template <>
struct json::Record<prisk_core::command::DeleteShapes> {
  using T = prisk_core::command::DeleteShapes;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::DeleteShapes);
  // The JSON name is "ids" here, where the other list commands in this file use "shapes"; the
  // string is what requests must spell.
  static constexpr auto members = json::Members{json::required("ids", &T::ids)};
};
JSON_READ_CODEC(prisk_core::command::DeleteShapes);

template <>
struct json::Record<prisk_core::command::SetTransform> {
  using T = prisk_core::command::SetTransform;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetTransform);
  static constexpr auto members = json::Members{json::required("shapes", &T::shapes)};
};
JSON_READ_CODEC(prisk_core::command::SetTransform);

template <>
struct json::Record<prisk_core::command::SetShapeStyle> {
  using T = prisk_core::command::SetShapeStyle;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetShapeStyle);
  // Fill and line are defaulted, not optional: a missing member keeps the Tristate's initial
  // absent state, while a null still reaches it as null.
  static constexpr auto members = json::Members{json::required("shapes", &T::shapes), json::defaulted("fill", &T::fill),
                                                json::defaulted("line", &T::line)};
};
JSON_READ_CODEC(prisk_core::command::SetShapeStyle);

template <>
struct json::Record<prisk_core::command::SetName> {
  using T = prisk_core::command::SetName;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetName);
  // Shape before name is what the array form relies on: ["setName",5,"Title"] gives shape 5 the
  // name Title.
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("name", &T::name)};
};
JSON_READ_CODEC(prisk_core::command::SetName);

template <>
struct json::Record<prisk_core::command::SetAltText> {
  using T = prisk_core::command::SetAltText;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetAltText);
  // A request that leaves "alt" out reads the same as one with null, and so removes the text
  // instead of leaving it alone.
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::optional("alt", &T::alt)};
};
JSON_READ_CODEC(prisk_core::command::SetAltText);

template <>
struct json::Record<prisk_core::command::SetGeometry> {
  using T = prisk_core::command::SetGeometry;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetGeometry);
  // Only the shapes are required, so a request with neither geometry nor adjust still reads as a
  // valid command.
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::optional("geometry", &T::geometry),
                    json::optional("adjust", &T::adjust)};
};
JSON_READ_CODEC(prisk_core::command::SetGeometry);

template <>
struct json::Record<prisk_core::command::SetShapesHidden> {
  using T = prisk_core::command::SetShapesHidden;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetShapesHidden);
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::required("hidden", &T::hidden)};
};
JSON_READ_CODEC(prisk_core::command::SetShapesHidden);

template <>
struct json::Record<prisk_core::command::SetLockAspect> {
  using T = prisk_core::command::SetLockAspect;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetLockAspect);
  // Required in spite of the struct's default, so a request cannot unlock shapes merely by leaving
  // the flag out.
  static constexpr auto members =
      json::Members{json::required("shapes", &T::shapes), json::required("locked", &T::locked)};
};
JSON_READ_CODEC(prisk_core::command::SetLockAspect);
