// The JSON reader and writer of Chart, compiled once here.
#include "core_model/chart/chart.hpp"

JSON_CODEC_DEFINE(core_model::chart::Chart)
