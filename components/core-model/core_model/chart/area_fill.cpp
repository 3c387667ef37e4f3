// The JSON reader and writer of Solid, Gradient, Picture, AreaFill, compiled once here.
#include "core_model/chart/area_fill.hpp"

JSON_CODEC_DEFINE(core_model::chart::area_fill::Solid)
JSON_CODEC_DEFINE(core_model::chart::area_fill::Gradient)
JSON_CODEC_DEFINE(core_model::chart::area_fill::Picture)
JSON_CODEC_DEFINE(core_model::chart::AreaFill)
