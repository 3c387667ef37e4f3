// The JSON reader and writer of DataPoint, compiled once here.
#include "core_model/chart/data_point.hpp"

JSON_CODEC_DEFINE(core_model::chart::DataPoint)
