// The JSON reader and writer of DataLabels, compiled once here.
#include "core_model/chart/data_labels.hpp"

JSON_CODEC_DEFINE(core_model::chart::DataLabels)
