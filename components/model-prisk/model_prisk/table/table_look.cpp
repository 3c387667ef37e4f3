// The JSON reader and writer of TableLook, compiled once here.
#include "model_prisk/table/table_look.hpp"

JSON_CODEC_DEFINE(model_prisk::table::TableLook)
