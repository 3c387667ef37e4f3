#include "model_prisk/chart/chart_data.hpp"

namespace model_prisk::chart {

void ChartData::normalize() {
  // resize drops the values past the last category and pads with empty cells.
  for (auto& s : series) s.values.resize(categories.size());
}

}  // namespace model_prisk::chart

JSON_CODEC_DEFINE(model_prisk::chart::ChartSeriesData)
JSON_CODEC_DEFINE(model_prisk::chart::ChartData)
