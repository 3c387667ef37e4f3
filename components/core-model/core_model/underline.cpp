// The JSON reader and writer of Underline, compiled once here.
#include "core_model/underline.hpp"

JSON_CODEC_DEFINE(core_model::run::Underline)
