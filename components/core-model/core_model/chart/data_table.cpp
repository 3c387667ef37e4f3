// The JSON reader and writer of DataTable, compiled once here.
#include "core_model/chart/data_table.hpp"

JSON_CODEC_DEFINE(core_model::chart::DataTable)
