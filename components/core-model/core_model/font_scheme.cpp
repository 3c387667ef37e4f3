// The JSON reader and writer of FontScheme, compiled once here.
#include "core_model/font_scheme.hpp"

JSON_CODEC_DEFINE(core_model::font::FontScheme)
