// The JSON reader and writer of TextFormat, compiled once here.
#include "core_model/chart/text_format.hpp"

JSON_CODEC_DEFINE(core_model::chart::TextFormat)
