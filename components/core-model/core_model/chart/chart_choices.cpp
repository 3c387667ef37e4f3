// The JSON reader and writer of TickLabels, TickMark, AxisGroup, DisplayBlanks, LegendPosition, BarDirection, Grouping,
// ScatterStyle, compiled once here.
#include "core_model/chart/chart_choices.hpp"

JSON_CODEC_DEFINE(core_model::chart::TickLabels)
JSON_CODEC_DEFINE(core_model::chart::TickMark)
JSON_CODEC_DEFINE(core_model::chart::AxisGroup)
JSON_CODEC_DEFINE(core_model::chart::DisplayBlanks)
JSON_CODEC_DEFINE(core_model::chart::LegendPosition)
JSON_CODEC_DEFINE(core_model::chart::BarDirection)
JSON_CODEC_DEFINE(core_model::chart::Grouping)
JSON_CODEC_DEFINE(core_model::chart::ScatterStyle)
