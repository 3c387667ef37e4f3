// The JSON reader and writer of PointLabel, compiled once here.
#include "core_model/chart/point_label.hpp"

JSON_CODEC_DEFINE(core_model::chart::PointLabel)
