#pragma once
// Text tables the page's tests check its style inheritance against, as JSON texts.
#include <string>

namespace web_fixtures {

// {"16:9": design, "4:3": design}, each {"slideSize", "master", "layouts"}: the built-in master of
// that slide size and the eleven built-in layouts made from it, in the engine's JSON form.
std::string text_masters_json();

}  // namespace web_fixtures
