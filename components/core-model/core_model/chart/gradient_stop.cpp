// The JSON reader and writer of GradientStop, compiled once here.
#include "core_model/chart/gradient_stop.hpp"

JSON_CODEC_DEFINE(core_model::chart::GradientStop)
