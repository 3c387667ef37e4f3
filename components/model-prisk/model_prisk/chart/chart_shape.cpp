// The JSON reader and writer and the comparison of ChartShape, compiled once here.
#include "model_prisk/chart/chart_shape.hpp"

namespace model_prisk::chart {

bool ChartShape::operator==(const ChartShape&) const = default;

}  // namespace model_prisk::chart

JSON_CODEC_DEFINE(model_prisk::chart::ChartShape)
