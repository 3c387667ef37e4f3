// The JSON reader and writer of every probe type, compiled once for all the layer's tests.
#include "probe_types.hpp"

JSON_CODEC_DEFINE(probe::SetName)
JSON_CODEC_DEFINE(probe::Frame)
JSON_CODEC_DEFINE(probe::Locked)
JSON_CODEC_DEFINE(probe::Grown)
JSON_CODEC_DEFINE(probe::Anchor)
JSON_CODEC_DEFINE(probe::Theme)
JSON_CODEC_DEFINE(probe::Color)
JSON_CODEC_DEFINE(probe::Solid)
JSON_CODEC_DEFINE(probe::Gradient)
JSON_CODEC_DEFINE(probe::Fill)
JSON_CODEC_DEFINE(probe::Custom)
JSON_CODEC_DEFINE(probe::Geometry)
JSON_CODEC_DEFINE(probe::Outline)
JSON_CODEC_DEFINE(probe::CellValue)
