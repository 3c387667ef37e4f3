// The reader of ThemeChoice, compiled once here.
#include "prisk_core/command/theme_choice.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::ThemeChoice)
