#pragma once
// Design files for the page's theme tests, written by the engine's own writers: a theme file of a
// built-in theme and a small presentation whose design the page imports.
#include <optional>
#include <string>

namespace web_fixtures {

// The "harbor" built-in theme on the default master and layouts, as the bytes of a .thmx file.
std::optional<std::string> builtin_theme_thmx();

// A new presentation in the "ember" built-in theme, as the bytes of a .pptx file.
std::optional<std::string> design_pptx();

}  // namespace web_fixtures
