// The readers of the chart commands, compiled once here.
#include "prisk_core/command/chart_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::InsertChart)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetChartData)
JSON_READ_CODEC_DEFINE(prisk_core::command::UpdateChart)
