// The JSON reader and writer of Marker, compiled once here.
#include "core_model/chart/marker.hpp"

JSON_CODEC_DEFINE(core_model::chart::Marker)
