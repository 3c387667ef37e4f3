// The JSON reader and writer of RowSpec, compiled once here.
#include "model_prisk/table/row_spec.hpp"

JSON_CODEC_DEFINE(model_prisk::table::RowSpec)
