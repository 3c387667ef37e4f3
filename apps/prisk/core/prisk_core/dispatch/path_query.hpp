#pragma once
// Geometry queries: the page draws outlines, connection points and adjust handles itself but never
// evaluates shape geometry. A PathQuery names a preset shape, a custom geometry or a connector with
// a box and adjust values; compute answers it from those fields alone, so equal queries always get
// equal answers, in the unit of the box.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/connector.hpp"
#include "core_model/geometry/path.hpp"
#include "core_model/geometry/preset.hpp"
#include "core_model/geometry/records.hpp"
#include "json/json.hpp"

namespace prisk_core::dispatch {

// A connector's route: its family and bend count (the preset it names, see ConnectorKind).
struct ConnectorPath {
  core_model::geometry::ConnectorKind kind;
  std::uint8_t bends = 2;

  bool operator==(const ConnectorPath&) const = default;
};

// {"kind":"preset","value":Preset} or {"kind":"connector","value":ConnectorPath}.
struct PathKind : std::variant<core_model::geometry::Preset, ConnectorPath> {
  using variant::variant;
};

struct PathQuery {
  PathKind kind;
  double w = 0;
  double h = 0;
  core_model::geometry::Adjusts adjust;
};

// The outline as ready-to-draw sub-paths whose arcs are already curves, the connection sites,
// the text rectangle and the adjust handles.
struct ShapePaths {
  std::vector<core_model::geometry::SubPath> paths;
  std::vector<core_model::geometry::Site> sites;
  core_model::geometry::TextRect text_rect;
  std::vector<core_model::geometry::AdjustHandle> handles;

  bool operator==(const ShapePaths&) const = default;
};

// The queries one "shapePaths" request may carry: a slide's or a page of thumbnails' outlines fit
// many times over, while a reply of some kilobytes a query cannot grow past some tens of megabytes.
inline constexpr std::size_t kMaxShapeQueries = 4096;

// Evaluates one query afresh; it cannot fail. A connector answers its route alone: one stroked,
// unfilled sub-path, no sites or handles, the whole box as text rectangle.
ShapePaths compute(const PathQuery& query);

}  // namespace prisk_core::dispatch

template <>
struct json::Record<prisk_core::dispatch::ConnectorPath> {
  using T = prisk_core::dispatch::ConnectorPath;
  static constexpr std::string_view name = "ConnectorPath";
  static constexpr auto members =
      json::Members{json::required("kind", &T::kind), json::defaulted("bends", &T::bends, json::omit_if_default)};
};
JSON_CODEC(prisk_core::dispatch::ConnectorPath);

template <>
struct json::Choice<prisk_core::dispatch::PathKind> {
  static constexpr std::string_view name = "PathKind";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"preset", "connector"};
};
JSON_CODEC(prisk_core::dispatch::PathKind);

template <>
struct json::Record<prisk_core::dispatch::PathQuery> {
  using T = prisk_core::dispatch::PathQuery;
  static constexpr std::string_view name = "PathQuery";
  static constexpr auto members =
      json::Members{json::required("kind", &T::kind), json::required("w", &T::w), json::required("h", &T::h),
                    json::defaulted("adjust", &T::adjust, json::omit_if_empty)};
};
JSON_CODEC(prisk_core::dispatch::PathQuery);

template <>
struct json::Record<prisk_core::dispatch::ShapePaths> {
  using T = prisk_core::dispatch::ShapePaths;
  static constexpr std::string_view name = "ShapePaths";
  static constexpr auto members = json::Members{json::required("paths", &T::paths), json::required("sites", &T::sites),
                                                json::required("textRect", &T::text_rect),
                                                json::defaulted("handles", &T::handles, json::omit_if_empty)};
};
JSON_CODEC(prisk_core::dispatch::ShapePaths);
