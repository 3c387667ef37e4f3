#pragma once
// Chart: the document form of one chart: its kind, series, shared categories, axes, title and
// legend, the chart-wide settings, the settings of its chart groups and the formatting of its
// areas and texts. Only "kind" is required; every other member is left out of JSON at its default
// and takes it when absent. No value is checked here beyond its JSON type and integer width.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/chart/axes.hpp"
#include "core_model/chart/chart_choices.hpp"
#include "core_model/chart/chart_kind.hpp"
#include "core_model/chart/chart_title.hpp"
#include "core_model/chart/data_labels.hpp"
#include "core_model/chart/data_ref.hpp"
#include "core_model/chart/data_table.hpp"
#include "core_model/chart/legend.hpp"
#include "core_model/chart/line_format.hpp"
#include "core_model/chart/manual_layout.hpp"
#include "core_model/chart/series.hpp"
#include "core_model/chart/shape_format.hpp"
#include "core_model/chart/text_format.hpp"
#include "core_model/chart/up_down_bars.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Chart {
  std::optional<ChartTitle> title;
  ChartKind kind;
  std::vector<Series> series;
  std::optional<DataRef> categories;
  Axes axes = Axes::default_axes();
  std::optional<Legend> legend;
  std::uint8_t style = 2;
  bool vary_colors = false;
  bool plot_visible_only = true;
  DisplayBlanks display_blanks_as = DisplayBlanks::Gap;
  DataLabels data_labels;
  std::optional<std::uint16_t> gap_width;
  std::optional<std::int8_t> overlap;
  std::optional<std::uint8_t> hole_size;
  std::optional<std::uint16_t> first_slice_angle;
  std::optional<ShapeFormat> chart_area;
  std::optional<ShapeFormat> plot_area;
  std::optional<ManualLayout> plot_layout;
  std::optional<TextFormat> text_format;
  std::optional<TextFormat> legend_text_format;
  std::optional<ManualLayout> legend_layout;
  bool rounded_corners = false;
  std::optional<DataTable> data_table;
  std::optional<UpDownBars> up_down_bars;
  std::optional<LineFormat> high_low_lines;
  // Date values are days since 1904-01-01 (the older spreadsheet date system) instead of 1900.
  bool date1904 = false;
  // Copies, moves and the destructor reach its series, axes and formatting: defined once in the library.
  Chart() = default;
  Chart(const Chart&);
  Chart(Chart&&) noexcept;
  Chart& operator=(const Chart&);
  Chart& operator=(Chart&&) noexcept;
  ~Chart();
  // Every field compared; defined once in the library, the comparison of a whole chart being large.
  bool operator==(const Chart&) const;
};

// Chart-wide data labels that show nothing are left out whatever else they hold: leader lines,
// position, number format, label range and text format alone do not count.
constexpr bool shows_nothing(const DataLabels& d) {
  return !d.show_value && !d.show_percent && !d.show_category && !d.show_series && !d.show_legend_key &&
         !d.show_range && d.points.empty();
}

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::Chart> {
  using T = core_model::chart::Chart;
  static constexpr std::string_view name = "Chart";
  static constexpr auto members =
      json::Members{json::optional("title", &T::title),
                    json::required("kind", &T::kind),
                    json::defaulted("series", &T::series),
                    json::optional("categories", &T::categories),
                    json::defaulted("axes", &T::axes),
                    json::optional("legend", &T::legend),
                    json::defaulted("style", &T::style, json::omit_if_default),
                    json::defaulted("varyColors", &T::vary_colors, json::omit_if_false),
                    json::defaulted("plotVisibleOnly", &T::plot_visible_only, json::omit_if_default),
                    json::defaulted("displayBlanksAs", &T::display_blanks_as, json::omit_if_default),
                    json::defaulted("dataLabels", &T::data_labels, json::omit_if(core_model::chart::shows_nothing)),
                    json::optional("gapWidth", &T::gap_width),
                    json::optional("overlap", &T::overlap),
                    json::optional("holeSize", &T::hole_size),
                    json::optional("firstSliceAngle", &T::first_slice_angle),
                    json::optional("chartArea", &T::chart_area),
                    json::optional("plotArea", &T::plot_area),
                    json::optional("plotLayout", &T::plot_layout),
                    json::optional("textFormat", &T::text_format),
                    json::optional("legendTextFormat", &T::legend_text_format),
                    json::optional("legendLayout", &T::legend_layout),
                    json::defaulted("roundedCorners", &T::rounded_corners, json::omit_if_false),
                    json::optional("dataTable", &T::data_table),
                    json::optional("upDownBars", &T::up_down_bars),
                    json::optional("highLowLines", &T::high_low_lines),
                    json::defaulted("date1904", &T::date1904, json::omit_if_false)};
};
JSON_CODEC(core_model::chart::Chart);
