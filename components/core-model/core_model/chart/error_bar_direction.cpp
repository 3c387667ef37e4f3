// The JSON reader and writer of ErrorBarDirection, compiled once here.
#include "core_model/chart/error_bar_direction.hpp"

JSON_CODEC_DEFINE(core_model::chart::ErrorBarDirection)
