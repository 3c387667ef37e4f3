// The JSON reader and writer of MoveTo, LineTo, ArcTo, QuadTo, CubicTo, PathCmd, GeomPath, SubPath, compiled
// once here.
#include "core_model/geometry/path.hpp"

JSON_CODEC_DEFINE(core_model::geometry::MoveTo)
JSON_CODEC_DEFINE(core_model::geometry::LineTo)
JSON_CODEC_DEFINE(core_model::geometry::ArcTo)
JSON_CODEC_DEFINE(core_model::geometry::QuadTo)
JSON_CODEC_DEFINE(core_model::geometry::CubicTo)
JSON_CODEC_DEFINE(core_model::geometry::PathCmd)
JSON_CODEC_DEFINE(core_model::geometry::GeomPath)
JSON_CODEC_DEFINE(core_model::geometry::SubPath)
