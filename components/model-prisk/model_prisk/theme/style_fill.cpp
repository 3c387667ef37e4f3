// The JSON reader and writer of StyleFill, compiled once here.
#include "model_prisk/theme/style_fill.hpp"

#include "base/choice_define.hpp"

namespace model_prisk::theme {

BASE_CHOICE_DEFINE(StyleFill)

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::StyleFill)
