// The JSON reader and writer of ErrorBarType, compiled once here.
#include "core_model/chart/error_bar_type.hpp"

JSON_CODEC_DEFINE(core_model::chart::ErrorBarType)
