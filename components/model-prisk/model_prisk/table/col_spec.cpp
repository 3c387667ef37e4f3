// The JSON reader and writer of ColSpec, compiled once here.
#include "model_prisk/table/col_spec.hpp"

JSON_CODEC_DEFINE(model_prisk::table::ColSpec)
