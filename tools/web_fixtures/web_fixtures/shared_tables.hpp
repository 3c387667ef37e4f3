#pragma once
// Tables the page shares with the engine, as JSON texts (each followed by a line break).
#include <string>

namespace web_fixtures {

// The built-in themes as the "getThemes" reply lists them.
std::string builtin_themes_json();

// {"rgb", "tint", "result", "whiteMix"} for a grid of colours and tints, through the engine's tint
// rule (a raised or lowered lightness) and its mix with white (DrawingML's a:tint).
std::string tint_cases_json();

// {"patternPresets": the 48 preset pattern names, "defaultScheme": the default colour scheme}.
std::string color_tables_json();

// The columns of the effect and transition tables that the engine validates against:
// {"effects": [{"effect", "directions", "paths"}], "transitions": [{"kind", "directions", "options"}]}
// in the engine's order, directions in the engine's direction order, options default first.
std::string anim_tables_json();

}  // namespace web_fixtures
