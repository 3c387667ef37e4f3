#pragma once
// A small presentation for the page's Reuse Slides tests, written by the engine's own writer.
#include <optional>
#include <string>

namespace web_fixtures {

// Three slides in the "harbor" built-in theme: a title slide, a titled slide with a picture and an
// untitled blank slide with one rectangle, as the bytes of a .pptx file.
std::optional<std::string> reuse_pptx();

}  // namespace web_fixtures
