#pragma once
// NewShape: the description of a shape that "addShape" builds, member for member like the model's
// shape, except that its id, and the shapes a connector's ends attach to, may be temporary ids
// (negative) that the engine replaces by fresh ones. NewShapeKind says what kind of shape it is and
// carries that kind's content: {"kind": name, "value": content} in either order, or [name, content].
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "base/choice.hpp"
#include "core_model/color.hpp"
#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/connector.hpp"
#include "core_model/geometry/preset.hpp"
#include "core_model/media_id.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/chart/chart_shape.hpp"
#include "model_prisk/clip/media_clip.hpp"
#include "model_prisk/connector/arrow_end.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/picture/picture_props.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/shape/line.hpp"
#include "model_prisk/shape/transform.hpp"
#include "model_prisk/table/table.hpp"
#include "model_prisk/text/text_body.hpp"

namespace prisk_core::command {

struct NewShape;

// One attached end of a new connector: the shape (a temporary id of a shape built earlier in the
// same command when negative) and its connection site.
struct NewAttach {
  std::int64_t shape = 0;
  std::uint32_t site = 0;

  bool operator==(const NewAttach&) const = default;
};

// A new connector; the engine keeps the bend count within 1 to 4.
struct NewConnector {
  core_model::geometry::ConnectorKind kind = core_model::geometry::ConnectorKind::Straight;
  std::uint8_t bends = 2;
  std::optional<NewAttach> start;
  std::optional<NewAttach> end;
  model_prisk::connector::ArrowEnd head;
  model_prisk::connector::ArrowEnd tail;
  core_model::geometry::Adjusts adjust;

  bool operator==(const NewConnector&) const = default;
};

struct NewAutoShape {
  core_model::geometry::Preset geometry;
  core_model::geometry::Adjusts adjust;
  std::optional<model_prisk::text::TextBody> text;

  bool operator==(const NewAutoShape&) const = default;
};

struct NewPicture {
  core_model::media::MediaId media;
  model_prisk::picture::PictureProps props;

  bool operator==(const NewPicture&) const = default;
};

struct NewGroup {
  std::vector<NewShape> children;

  bool operator==(const NewGroup& other) const;
};

struct NewShapeKind : std::variant<NewAutoShape, NewPicture, NewGroup, NewConnector, model_prisk::table::Table,
                                   model_prisk::chart::ChartShape, model_prisk::clip::MediaClip> {
  using variant::variant;
  BASE_CHOICE(NewShapeKind);
  using Auto = NewAutoShape;
  using Picture = NewPicture;
  using Group = NewGroup;
  using Connector = NewConnector;
};

struct NewShape {
  std::int64_t id = 0;
  std::string name;  // empty: the default name and the id
  model_prisk::shape::Transform transform;
  NewShapeKind kind;
  model_prisk::shape::Fill fill;
  model_prisk::shape::Line line;
  std::optional<model_prisk::layout::PlaceholderKind> placeholder;
  std::optional<std::uint32_t> placeholder_idx;
  std::optional<std::string> alt;
  std::optional<model_prisk::link::Hyperlink> click_action;
  bool hidden = false;
  bool lock_aspect = false;
  std::optional<core_model::color::Color> text_color;

  bool operator==(const NewShape&) const = default;
};

inline bool NewGroup::operator==(const NewGroup& other) const { return children == other.children; }

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::NewAttach> {
  using T = prisk_core::command::NewAttach;
  static constexpr std::string_view name = "NewAttach";
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("site", &T::site)};
};
JSON_READ_CODEC(prisk_core::command::NewAttach);

template <>
struct json::Record<prisk_core::command::NewConnector> {
  using T = prisk_core::command::NewConnector;
  static constexpr std::string_view name = "NewConnector";
  static constexpr auto members = json::Members{
      json::defaulted("kind", &T::kind),    json::defaulted("bends", &T::bends), json::optional("start", &T::start),
      json::optional("end", &T::end),       json::defaulted("head", &T::head),   json::defaulted("tail", &T::tail),
      json::defaulted("adjust", &T::adjust)};
};
JSON_READ_CODEC(prisk_core::command::NewConnector);

// The contents defined with the description are objects only.
template <>
struct json::Record<prisk_core::command::NewAutoShape> {
  using T = prisk_core::command::NewAutoShape;
  static constexpr std::string_view name = "variant NewShapeKind::Auto";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("geometry", &T::geometry), json::defaulted("adjust", &T::adjust),
                    json::optional("text", &T::text)};
};
JSON_READ_CODEC(prisk_core::command::NewAutoShape);

template <>
struct json::Record<prisk_core::command::NewPicture> {
  using T = prisk_core::command::NewPicture;
  static constexpr std::string_view name = "variant NewShapeKind::Picture";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("media", &T::media), json::defaulted("props", &T::props)};
};
JSON_READ_CODEC(prisk_core::command::NewPicture);

template <>
struct json::Record<prisk_core::command::NewGroup> {
  using T = prisk_core::command::NewGroup;
  static constexpr std::string_view name = "variant NewShapeKind::Group";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("children", &T::children)};
};
JSON_READ_CODEC(prisk_core::command::NewGroup);

template <>
struct json::Choice<prisk_core::command::NewShapeKind> {
  static constexpr std::string_view name = "NewShapeKind";
  static constexpr std::string_view unit_expectation = "unit";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 7> variants{"auto",  "picture", "group", "connector",
                                                            "table", "chart",   "media"};
};
JSON_READ_CODEC(prisk_core::command::NewShapeKind);

template <>
struct json::Record<prisk_core::command::NewShape> {
  using T = prisk_core::command::NewShape;
  static constexpr std::string_view name = "NewShape";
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
                                                json::defaulted("hidden", &T::hidden),
                                                json::defaulted("lockAspect", &T::lock_aspect),
                                                json::optional("textColor", &T::text_color)};
};
JSON_READ_CODEC(prisk_core::command::NewShape);
