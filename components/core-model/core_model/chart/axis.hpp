#pragma once
// Axis: one axis of a chart: title, scale, tick-label format and place, crossing, gridlines and
// their line, tick marks, whether it is hidden, and the look of its labels and line. Nothing is checked: any bounds,
// units and bases are kept as given. Every member is left out of JSON at its default.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/chart/chart_choices.hpp"
#include "core_model/chart/chart_title.hpp"
#include "core_model/chart/crosses.hpp"
#include "core_model/chart/line_format.hpp"
#include "core_model/chart/text_format.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Axis {
  std::optional<ChartTitle> title;
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> major_unit;
  std::optional<double> minor_unit;
  std::optional<std::string> number_format;
  std::optional<double> log_base;
  bool reverse = false;
  Crosses crosses{Crosses::AutoZero{}};
  bool major_gridlines = false;
  bool minor_gridlines = false;
  TickLabels tick_labels = TickLabels::NextTo;
  // The axis is hidden ("delete" in JSON).
  bool delete_ = false;
  std::optional<TextFormat> text_format;
  std::optional<LineFormat> line;
  // Major tick marks stand outside the plot and minor ones are not drawn unless the file says so.
  TickMark major_tick_mark = TickMark::Out;
  TickMark minor_tick_mark = TickMark::None;
  // The gridlines' own line; none: the chart style's.
  std::optional<LineFormat> major_gridlines_line;
  std::optional<LineFormat> minor_gridlines_line;
  bool operator==(const Axis&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::Axis> {
  using T = core_model::chart::Axis;
  static constexpr std::string_view name = "Axis";
  // Tick marks and gridline lines come in objects only.
  static constexpr std::size_t array_members = 15;
  static constexpr auto members =
      json::Members{json::optional("title", &T::title),
                    json::optional("min", &T::min),
                    json::optional("max", &T::max),
                    json::optional("majorUnit", &T::major_unit),
                    json::optional("minorUnit", &T::minor_unit),
                    json::optional("numberFormat", &T::number_format),
                    json::optional("logBase", &T::log_base),
                    json::defaulted("reverse", &T::reverse, json::omit_if_false),
                    json::defaulted("crosses", &T::crosses, json::omit_if_default),
                    json::defaulted("majorGridlines", &T::major_gridlines, json::omit_if_false),
                    json::defaulted("minorGridlines", &T::minor_gridlines, json::omit_if_false),
                    json::defaulted("tickLabels", &T::tick_labels, json::omit_if_default),
                    json::defaulted("delete", &T::delete_, json::omit_if_false),
                    json::optional("textFormat", &T::text_format),
                    json::optional("line", &T::line),
                    json::defaulted("majorTickMark", &T::major_tick_mark, json::omit_if_default),
                    json::defaulted("minorTickMark", &T::minor_tick_mark, json::omit_if_default),
                    json::optional("majorGridlinesLine", &T::major_gridlines_line),
                    json::optional("minorGridlinesLine", &T::minor_gridlines_line)};
};
JSON_CODEC(core_model::chart::Axis);
