// The JSON reader and writer of FontFace, compiled once here.
#include "core_model/font_face.hpp"

#include "base/choice_define.hpp"

namespace core_model::font {

BASE_CHOICE_DEFINE(FontFace)

}  // namespace core_model::font

JSON_CODEC_DEFINE(core_model::font::FontFace)
