/*
 * Declares three chart commands that differ in how much they carry: a kind for a new chart, a data
 * table for an existing one, or a complete chart model. Each is a value struct paired with a
 * json::Record, whose name comes from Kind and whose reader is defined in chart_commands.cpp.
 */
#pragma once
// The chart commands: a new chart of a kind with sample data, its data table, or the whole chart.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/chart/chart.hpp"
#include "core_model/chart/chart_kind.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/chart/chart_data.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/transform.hpp"
#include "prisk_core/command/kind.hpp"

namespace prisk_core::command {

struct InsertChart {
  model_prisk::NodeId slide;
  core_model::chart::ChartKind kind;
  // May be left out of the JSON; no value then means that the sender chose no placement, which is
  // not the same as a default-built Transform.
  std::optional<model_prisk::shape::Transform> transform;
  // The chart's id comes from the sender, and the Record requires it.
  std::int64_t new_id = 0;

  bool operator==(const InsertChart&) const = default;
};

struct SetChartData {
  model_prisk::NodeId shape;
  // Uses the presentation model's ChartData, while UpdateChart carries the shared core_model
  // Chart; the two are separate types.
  model_prisk::chart::ChartData data;

  bool operator==(const SetChartData&) const = default;
};

struct UpdateChart {
  model_prisk::NodeId shape;
  // A full Chart rather than a patch, so a sender that changes one setting still has to supply the
  // rest.
  core_model::chart::Chart chart;

  bool operator==(const UpdateChart&) const = default;
};

// The kinds declared here; their arms are in doc/rich/chart_arms.cpp.
using ChartCommands = Family<InsertChart, SetChartData, UpdateChart>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::InsertChart> {
  using T = prisk_core::command::InsertChart;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::InsertChart);
  static constexpr auto members =
      json::Members{json::required("slide", &T::slide), json::required("kind", &T::kind),
                    json::optional("transform", &T::transform), json::required("newId", &T::new_id)};
};
JSON_READ_CODEC(prisk_core::command::InsertChart);

template <>
struct json::Record<prisk_core::command::SetChartData> {
  using T = prisk_core::command::SetChartData;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetChartData);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("data", &T::data)};
};
JSON_READ_CODEC(prisk_core::command::SetChartData);

template <>
struct json::Record<prisk_core::command::UpdateChart> {
  using T = prisk_core::command::UpdateChart;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::UpdateChart);
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("chart", &T::chart)};
};
JSON_READ_CODEC(prisk_core::command::UpdateChart);
