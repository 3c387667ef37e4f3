// The JSON reader and writer of Legend, compiled once here.
#include "core_model/chart/legend.hpp"

JSON_CODEC_DEFINE(core_model::chart::Legend)
