// The JSON reader and writer of At, Crosses, compiled once here.
#include "core_model/chart/crosses.hpp"

JSON_CODEC_DEFINE(core_model::chart::crosses::At)
JSON_CODEC_DEFINE(core_model::chart::Crosses)
