#pragma once
// shape_from_chart: the chart shape of a chart read from a file. The data table is built from the
// values cached beside the chart's references (series names, values and categories, by position),
// then those caches are removed: from here on the table is what the references hold. Formulas and
// literals stay as the file had them, so writing the chart back pairs each reference with its
// cells again (TableData). Never fails.
#include <optional>
#include <span>
#include <string>

#include "core_model/chart/chart.hpp"
#include "core_model/media_id.hpp"
#include "model_prisk/chart/chart_shape.hpp"

namespace fmt_pptx::chart {

// `value_formats` holds the number format of each series' values cache, by series position (as
// the chart part reader gives them); a series beyond its end has no format.
model_prisk::chart::ChartShape shape_from_chart(core_model::chart::Chart chart,
                                                std::optional<core_model::media::MediaId> workbook,
                                                std::span<const std::optional<std::string>> value_formats = {});

}  // namespace fmt_pptx::chart
