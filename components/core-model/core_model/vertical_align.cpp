// The JSON reader and writer of VerticalAlign, compiled once here.
#include "core_model/vertical_align.hpp"

JSON_CODEC_DEFINE(core_model::run::VerticalAlign)
