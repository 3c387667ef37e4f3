// The JSON reader and writer of Solid, Fill, compiled once here.
#include "core_model/chart/fill.hpp"

JSON_CODEC_DEFINE(core_model::chart::fill::Solid)
JSON_CODEC_DEFINE(core_model::chart::Fill)
