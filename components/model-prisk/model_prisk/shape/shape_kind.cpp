// The JSON reader and writer of ShapeKind, AutoShape, PictureShape, GroupShape, compiled once here.
#include "model_prisk/shape/shape_kind.hpp"

// A group holds whole shapes: its reader and writer need Shape complete.
#include "model_prisk/shape/shape.hpp"

JSON_CODEC_DEFINE(model_prisk::shape::ShapeKind)
JSON_CODEC_DEFINE(model_prisk::shape::AutoShape)
JSON_CODEC_DEFINE(model_prisk::shape::PictureShape)
JSON_CODEC_DEFINE(model_prisk::shape::GroupShape)
