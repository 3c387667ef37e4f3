// The reader of ThemeChoice, compiled once here.
#include "prisk_core/command/theme_choice.hpp"

#include "base/choice_define.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::ThemeChoice)

namespace prisk_core::command {

BASE_CHOICE_DEFINE(ThemeChoice)

}  // namespace prisk_core::command
