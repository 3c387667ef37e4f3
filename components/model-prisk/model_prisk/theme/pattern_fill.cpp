/*
 * Keeps the one table of preset pattern names and searches it from start to end; the JSON reader
 * and writer of PatternFill is also compiled here.
 */
#include "model_prisk/theme/pattern_fill.hpp"

#include <algorithm>
#include <array>

namespace model_prisk::theme {

namespace {

// The size is fixed: a 49th name would not compile, but a removed one would leave an empty entry
// that is_pattern_preset("") then matches.
constexpr std::array<std::string_view, 48> presets{
    "pct5",       "pct10",     "pct20",     "pct25",     "pct30",    "pct40",    "pct50",    "pct60",
    "pct70",      "pct75",     "pct80",     "pct90",     "horz",     "vert",     "ltHorz",   "ltVert",
    "dkHorz",     "dkVert",    "narHorz",   "narVert",   "dashHorz", "dashVert", "cross",    "dnDiag",
    "upDiag",     "ltDnDiag",  "ltUpDiag",  "dkDnDiag",  "dkUpDiag", "wdDnDiag", "wdUpDiag", "dashDnDiag",
    "dashUpDiag", "diagCross", "smCheck",   "lgCheck",   "smGrid",   "lgGrid",   "dotGrid",  "smConfetti",
    "lgConfetti", "horzBrick", "diagBrick", "solidDmnd", "openDmnd", "dotDmnd",  "plaid",    "sphere",
};

}  // namespace

// The span points at static storage, so it stays valid for the whole run.
std::span<const std::string_view> pattern_presets() { return presets; }

bool is_pattern_preset(std::string_view name) { return std::ranges::find(presets, name) != presets.end(); }

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::PatternFill)
