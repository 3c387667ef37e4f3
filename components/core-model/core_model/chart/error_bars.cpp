// The JSON reader and writer of ErrorBars, compiled once here.
#include "core_model/chart/error_bars.hpp"

JSON_CODEC_DEFINE(core_model::chart::ErrorBars)
