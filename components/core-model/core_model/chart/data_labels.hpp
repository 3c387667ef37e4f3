#pragma once
// DataLabels: the label settings of a whole chart or of one series, with per-point overrides in
// their stored order. An absent number format follows the source data's format.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/chart/data_ref.hpp"
#include "core_model/chart/label_position.hpp"
#include "core_model/chart/point_label.hpp"
#include "core_model/chart/text_format.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct DataLabels {
  bool show_value = false;
  bool show_percent = false;
  bool show_category = false;
  bool show_series = false;
  bool show_legend_key = false;
  std::optional<LabelPosition> position;
  std::optional<std::string> number_format;
  // Worksheet cells whose texts serve as label texts.
  std::optional<DataRef> range;
  bool show_range = false;
  // Lines join labels moved away to their points.
  bool leader_lines = false;
  std::optional<TextFormat> text_format;
  std::vector<PointLabel> points;
  bool operator==(const DataLabels&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::DataLabels> {
  using T = core_model::chart::DataLabels;
  static constexpr std::string_view name = "DataLabels";
  static constexpr auto members =
      json::Members{json::defaulted("showValue", &T::show_value, json::omit_if_false),
                    json::defaulted("showPercent", &T::show_percent, json::omit_if_false),
                    json::defaulted("showCategory", &T::show_category, json::omit_if_false),
                    json::defaulted("showSeries", &T::show_series, json::omit_if_false),
                    json::defaulted("showLegendKey", &T::show_legend_key, json::omit_if_false),
                    json::optional("position", &T::position),
                    json::optional("numberFormat", &T::number_format),
                    json::optional("range", &T::range),
                    json::defaulted("showRange", &T::show_range, json::omit_if_false),
                    json::defaulted("leaderLines", &T::leader_lines, json::omit_if_false),
                    json::optional("textFormat", &T::text_format),
                    json::defaulted("points", &T::points, json::omit_if_empty)};
};
JSON_CODEC(core_model::chart::DataLabels);
