// The JSON reader and writer of ShapeFormat, compiled once here.
#include "core_model/chart/shape_format.hpp"

JSON_CODEC_DEFINE(core_model::chart::ShapeFormat)
