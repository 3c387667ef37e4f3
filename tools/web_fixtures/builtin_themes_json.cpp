#include "web_fixtures/builtin_themes_json.hpp"

#include "json/json.hpp"
#include "model_prisk/themes/builtin_theme.hpp"

namespace web_fixtures {

std::string builtin_themes_json() { return json::to_text(model_prisk::themes::builtin_themes()) + "\n"; }

}  // namespace web_fixtures
