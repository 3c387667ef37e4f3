#pragma once
// ChartShape: what a chart shape on a slide holds: the chart, the table its references point into
// and, for a chart read from a file, the media ids of its embedded workbook and of its own theme. Once canonicalised,
// the chart follows the table's sheet layout ("Sheet1", see sheet_ref.hpp); a chart read from a
// file keeps its own references until its data or chart is next replaced.
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/chart.hpp"
#include "core_model/chart/chart_kind.hpp"
#include "core_model/media_id.hpp"
#include "json/json.hpp"
#include "model_prisk/chart/chart_data.hpp"

namespace model_prisk::chart {

struct ChartShape {
  core_model::chart::Chart chart;
  ChartData data;
  // Shared through the media store; copied and compared as an id only.
  std::optional<core_model::media::MediaId> workbook;
  // The chart's own colours and fonts in place of the deck's theme, as the file held them (a
  // theme override part); shared through the media store like the workbook.
  std::optional<core_model::media::MediaId> theme_override;

  // A new chart of the kind with sample data, its references already in the sheet layout.
  static ChartShape sample(core_model::chart::ChartKind kind);
  // Takes a new table (validated and normalised by the caller), forgets the workbook, which no
  // longer matches, and canonicalises.
  void set_data(ChartData table);
  // Normalises the table and makes the chart follow it: one chart series per data series, every
  // name, value and category reference pointing at its place in the sheet. A chart of the
  // unsupported kind keeps its series and references. Never fails.
  void canonicalize();

  // Every field compared; defined once in the library, the comparison of a whole chart shape being large.
  bool operator==(const ChartShape&) const;
};

}  // namespace model_prisk::chart

template <>
struct json::Record<model_prisk::chart::ChartShape> {
  using T = model_prisk::chart::ChartShape;
  static constexpr std::string_view name = "ChartShape";
  // The chart's own theme comes in objects only.
  static constexpr std::size_t array_members = 3;
  static constexpr auto members =
      json::Members{json::required("chart", &T::chart), json::required("data", &T::data),
                    json::optional("workbook", &T::workbook), json::optional("themeOverride", &T::theme_override)};
};
JSON_CODEC(model_prisk::chart::ChartShape);
