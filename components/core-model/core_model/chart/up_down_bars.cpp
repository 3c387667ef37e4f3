// The JSON reader and writer of UpDownBars, compiled once here.
#include "core_model/chart/up_down_bars.hpp"

JSON_CODEC_DEFINE(core_model::chart::UpDownBars)
