#include "core_model/color_scheme.hpp"

JSON_CODEC_DEFINE(core_model::color::ColorScheme)
