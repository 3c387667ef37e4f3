// The JSON reader and writer of ShapeKind, AutoShape, PictureShape, GroupShape, and the copies and
// comparisons of a kind, compiled once here.
#include "model_prisk/shape/shape_kind.hpp"

// A group holds whole shapes: its reader, writer, copies and comparison need Shape complete.
#include "base/choice_define.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::shape {

BASE_CHOICE_DEFINE(ShapeKind)

bool AutoShape::operator==(const AutoShape&) const = default;
bool GroupShape::operator==(const GroupShape&) const = default;

}  // namespace model_prisk::shape

JSON_CODEC_DEFINE(model_prisk::shape::ShapeKind)
JSON_CODEC_DEFINE(model_prisk::shape::AutoShape)
JSON_CODEC_DEFINE(model_prisk::shape::PictureShape)
JSON_CODEC_DEFINE(model_prisk::shape::GroupShape)
