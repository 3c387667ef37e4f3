#pragma once
// The chart part writer: one chart of the model as the complete bytes of a "c:chartSpace" part.
// Series are split into chart groups by kind and axis; axes get four fixed ids; where the model
// leaves a value open a fixed default is written. A read-only chart is written back as the XML
// it was read from, byte for byte.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core_model/chart/chart.hpp"
#include "fmt_ooxml/chart/chart_data.hpp"
#include "fmt_ooxml/chart/read_context.hpp"

namespace fmt_ooxml::chart {

struct ChartPartOptions {
  // The relationship id of the chart's embedded workbook in the part's relationships.
  std::optional<std::string> workbook_rel_id;
  // A chart without a chart-area format gets an explicit transparent one.
  bool transparent_chart_area = false;
};

// One chart group of the part: the series (indices into Chart::series, in model order), its kind
// (bar, line, area, pie, doughnut or scatter) and its axis group (primary for pie and doughnut).
struct Group {
  std::vector<std::size_t> series;
  core_model::chart::ChartKind kind;
  core_model::chart::AxisGroup axis = core_model::chart::AxisGroup::Primary;
  bool operator==(const Group&) const = default;
};

// Groups in the order of their first series; a chart without series gets one empty group.
std::vector<Group> plan_groups(const core_model::chart::Chart& chart);

// Picture fills are written as no fill: the part is written without picture relationships.
std::string write_chart_with(const core_model::chart::Chart& chart, const ChartData& data,
                             const ChartPartOptions& options);
// The same with the relationship ids of the picture fills of the chart and plot areas.
std::string write_chart_full(const core_model::chart::Chart& chart, const ChartData& data,
                             const ChartPartOptions& options, std::span<const PictureRef> pictures);

}  // namespace fmt_ooxml::chart
