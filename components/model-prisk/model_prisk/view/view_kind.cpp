// The JSON reader and writer of ViewKind, compiled once here.
#include "model_prisk/view/view_kind.hpp"

JSON_CODEC_DEFINE(model_prisk::view::ViewKind)
