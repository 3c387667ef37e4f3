#pragma once
#include <string>

namespace web_fixtures {

// The built-in themes as the JSON list of the "getThemes" reply, followed by a line break.
std::string builtin_themes_json();

}  // namespace web_fixtures
