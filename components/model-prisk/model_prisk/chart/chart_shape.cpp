// The JSON reader and writer of ChartShape, compiled once here.
#include "model_prisk/chart/chart_shape.hpp"

JSON_CODEC_DEFINE(model_prisk::chart::ChartShape)
