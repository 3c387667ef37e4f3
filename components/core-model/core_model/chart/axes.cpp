// The JSON reader and writer of Axes, compiled once here.
#include "core_model/chart/axes.hpp"

JSON_CODEC_DEFINE(core_model::chart::Axes)
