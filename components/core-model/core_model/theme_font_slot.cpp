// The JSON reader and writer of ThemeFontSlot, compiled once here.
#include "core_model/theme_font_slot.hpp"

JSON_CODEC_DEFINE(core_model::font::ThemeFontSlot)
