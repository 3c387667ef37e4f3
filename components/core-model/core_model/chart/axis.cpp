// The JSON reader and writer of Axis, compiled once here.
#include "core_model/chart/axis.hpp"

JSON_CODEC_DEFINE(core_model::chart::Axis)
