// The JSON reader and writer of FontFace, compiled once here.
#include "core_model/font_face.hpp"

JSON_CODEC_DEFINE(core_model::font::FontFace)
