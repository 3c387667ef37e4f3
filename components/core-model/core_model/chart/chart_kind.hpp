/*
 * Models a chart type as a closed variant whose alternatives carry just the settings that type
 * needs, and maps it to one JSON object. The "type" member selects the alternative, and that
 * alternative's record supplies the remaining members beside it. Alternatives without data have no
 * record, so their tag says everything. The variant's type list and the tag list at the end run in
 * parallel and must change together.
 */
#pragma once
// ChartKind: the type of a chart, or of one series inside a combination chart. A chart type the
// model does not cover is kept read-only as the chart part's XML text, written back byte for byte.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "core_model/chart/chart_choices.hpp"
#include "json/json.hpp"

namespace core_model::chart {

namespace chart_kind {

// A default bar is a clustered column, while lines and areas start out as Standard.
struct Bar {
  BarDirection direction = BarDirection::Column;
  Grouping grouping = Grouping::Clustered;
  bool operator==(const Bar&) const = default;
};

struct Line {
  Grouping grouping = Grouping::Standard;
  bool markers = false;
  bool operator==(const Line&) const = default;
};

struct Area {
  Grouping grouping = Grouping::Standard;
  bool operator==(const Area&) const = default;
};

// Carries no settings, so two values are always equal and the alternative held decides a
// comparison.
struct Pie {
  bool operator==(const Pie&) const = default;
};

struct Doughnut {
  bool operator==(const Doughnut&) const = default;
};

struct Scatter {
  ScatterStyle style = ScatterStyle::Marker;
  bool operator==(const Scatter&) const = default;
};

// Holds no list of the combined types; this value only marks the chart as a combination.
struct Combo {
  bool operator==(const Combo&) const = default;
};

// A chart type outside the model: its name as found, and the whole chart part it came from.
struct Unsupported {
  std::string kind;
  std::string xml;
  // Both strings must match exactly, so XML differing only in whitespace compares unequal.
  bool operator==(const Unsupported&) const = default;
};

}  // namespace chart_kind

// Bar comes first, so a default-constructed ChartKind is a clustered column chart; moving another
// alternative to the front would change that default.
struct ChartKind : std::variant<chart_kind::Bar, chart_kind::Line, chart_kind::Area, chart_kind::Pie,
                                chart_kind::Doughnut, chart_kind::Scatter, chart_kind::Combo, chart_kind::Unsupported> {
  using variant::variant;
  // Goes with BASE_CHOICE_DEFINE(ChartKind) in chart_kind.cpp.
  BASE_CHOICE(ChartKind);
  using Bar = chart_kind::Bar;
  using Line = chart_kind::Line;
  using Area = chart_kind::Area;
  using Pie = chart_kind::Pie;
  using Doughnut = chart_kind::Doughnut;
  using Scatter = chart_kind::Scatter;
  using Combo = chart_kind::Combo;
  using Unsupported = chart_kind::Unsupported;
};

}  // namespace core_model::chart

// Both members are required: the defaults of the struct serve C++ code and do not fill in for a
// member absent from JSON. A default bar reads
// {"type":"bar","direction":"column","grouping":"clustered"}.
template <>
struct json::Record<core_model::chart::chart_kind::Bar> {
  using T = core_model::chart::chart_kind::Bar;
  static constexpr std::string_view name = "variant ChartKind::Bar";
  static constexpr auto members =
      json::Members{json::required("direction", &T::direction), json::required("grouping", &T::grouping)};
};
// Each JSON_CODEC here has a matching JSON_CODEC_DEFINE in chart_kind.cpp; a new record needs
// both.
JSON_CODEC(core_model::chart::chart_kind::Bar);

template <>
struct json::Record<core_model::chart::chart_kind::Line> {
  using T = core_model::chart::chart_kind::Line;
  static constexpr std::string_view name = "variant ChartKind::Line";
  static constexpr auto members =
      json::Members{json::required("grouping", &T::grouping), json::required("markers", &T::markers)};
};
JSON_CODEC(core_model::chart::chart_kind::Line);

template <>
struct json::Record<core_model::chart::chart_kind::Area> {
  using T = core_model::chart::chart_kind::Area;
  static constexpr std::string_view name = "variant ChartKind::Area";
  static constexpr auto members = json::Members{json::required("grouping", &T::grouping)};
};
JSON_CODEC(core_model::chart::chart_kind::Area);

template <>
struct json::Record<core_model::chart::chart_kind::Scatter> {
  using T = core_model::chart::chart_kind::Scatter;
  static constexpr std::string_view name = "variant ChartKind::Scatter";
  static constexpr auto members = json::Members{json::required("style", &T::style)};
};
JSON_CODEC(core_model::chart::chart_kind::Scatter);

template <>
struct json::Record<core_model::chart::chart_kind::Unsupported> {
  using T = core_model::chart::chart_kind::Unsupported;
  static constexpr std::string_view name = "variant ChartKind::Unsupported";
  static constexpr auto members = json::Members{json::required("kind", &T::kind), json::required("xml", &T::xml)};
};
JSON_CODEC(core_model::chart::chart_kind::Unsupported);

template <>
struct json::Choice<core_model::chart::ChartKind> {
  static constexpr std::string_view name = "ChartKind";
  // The tag shares the object with the alternative's own members, so no record may name a member
  // "type"; Unsupported keeps its found name under "kind".
  static constexpr auto tagging = json::internally_tagged{"type"};
  // Matched to the alternatives by position: index 3 is Pie and "pie", index 7 is Unsupported and
  // "unsupported".
  static constexpr std::array<std::string_view, 8> variants{"bar",      "line",    "area",  "pie",
                                                            "doughnut", "scatter", "combo", "unsupported"};
};
JSON_CODEC(core_model::chart::ChartKind);
