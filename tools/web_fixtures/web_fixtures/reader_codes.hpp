#pragma once
// The PPTX reader's warning codes for the page's catalog checks, as a JSON text.
#include <string>

namespace web_fixtures {

// One JSON object, one line per code in the reader's order: the code ("pptx.color.modifier") to its
// English template, whose "{name}" placeholders are the parameters a warning of that code carries.
std::string reader_codes_json();

}  // namespace web_fixtures
