// The JSON reader and writer of Series, compiled once here.
#include "core_model/chart/series.hpp"

JSON_CODEC_DEFINE(core_model::chart::Series)
