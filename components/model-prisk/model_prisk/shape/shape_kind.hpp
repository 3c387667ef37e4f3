#pragma once
// ShapeKind: what a shape is, with what only that kind of shape carries: an auto shape (a preset or
// custom geometry with its adjust values and optional text), a picture, a group of shapes, a
// connector, a table, a chart or an audio or video clip. Every kind carries a payload; there is no
// empty kind. A group's children are whole shapes, so this header is completed by shape.hpp, which
// is the one to include.
#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "base/box.hpp"
#include "base/choice.hpp"
#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/preset.hpp"
#include "core_model/media_id.hpp"
#include "json/json.hpp"
#include "model_prisk/chart/chart_shape.hpp"
#include "model_prisk/clip/media_clip.hpp"
#include "model_prisk/connector/connector.hpp"
#include "model_prisk/picture/picture_props.hpp"
#include "model_prisk/table/table.hpp"
#include "model_prisk/text/text_body.hpp"

namespace model_prisk::shape {

struct Shape;

struct AutoShape {
  core_model::geometry::Preset geometry;
  core_model::geometry::Adjusts adjust;
  std::optional<text::TextBody> text;

  bool operator==(const AutoShape&) const;
};

struct PictureShape {
  core_model::media::MediaId media;
  picture::PictureProps props;

  bool operator==(const PictureShape&) const = default;
};

struct GroupShape {
  // Frames relative to the group's top-left corner; in stacking order, back to front.
  std::vector<Shape> children;

  // Defined in the library, where a child can be compared.
  bool operator==(const GroupShape&) const;
};

struct ShapeKind : std::variant<AutoShape, PictureShape, GroupShape, connector::Connector, table::Table,
                                base::Box<chart::ChartShape>, clip::MediaClip> {
  using variant::variant;
  using Auto = AutoShape;
  using Picture = PictureShape;
  using Group = GroupShape;
  using Connector = connector::Connector;
  using Table = table::Table;
  // Boxed: a chart is large and most shapes are not charts.
  using Chart = base::Box<chart::ChartShape>;
  using Media = clip::MediaClip;

  // Copying, moving, destroying and comparing a kind reach every payload (text, tables, charts,
  // groups of whole shapes): defined once in the library, not in every file that handles shapes.
  BASE_CHOICE(ShapeKind);
};

}  // namespace model_prisk::shape

template <>
struct json::Choice<model_prisk::shape::ShapeKind> {
  static constexpr std::string_view name = "ShapeKind";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 7> variants{"auto",  "picture", "group", "connector",
                                                            "table", "chart",   "media"};
};
JSON_CODEC(model_prisk::shape::ShapeKind);

template <>
struct json::Record<model_prisk::shape::AutoShape> {
  using T = model_prisk::shape::AutoShape;
  static constexpr std::string_view name = "variant ShapeKind::Auto";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("geometry", &T::geometry),
                    json::defaulted("adjust", &T::adjust, json::omit_if_empty), json::optional("text", &T::text)};
};
JSON_CODEC(model_prisk::shape::AutoShape);

template <>
struct json::Record<model_prisk::shape::PictureShape> {
  using T = model_prisk::shape::PictureShape;
  static constexpr std::string_view name = "variant ShapeKind::Picture";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{
      json::required("media", &T::media),
      json::defaulted("props", &T::props,
                      json::omit_if([](const model_prisk::picture::PictureProps& p) { return p.is_default(); }))};
};
JSON_CODEC(model_prisk::shape::PictureShape);

template <>
struct json::Record<model_prisk::shape::GroupShape> {
  using T = model_prisk::shape::GroupShape;
  static constexpr std::string_view name = "variant ShapeKind::Group";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("children", &T::children)};
};
JSON_CODEC(model_prisk::shape::GroupShape);
