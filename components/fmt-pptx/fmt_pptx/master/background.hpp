#pragma once
// The background of a slide, layout or master (p:bg) in every form but a picture: a plain fill,
// a gradient, a pattern, or a reference into the theme's background styles.
#include <optional>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/theme/background.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::master {

// None when the element says nothing the model can hold; the part then inherits its background.
std::optional<model_prisk::theme::Background> read_background(const xml::El& bg, warn::Warnings& warnings);

}  // namespace fmt_pptx::master
