#pragma once
// write_thmx: the presentation's primary design as a theme file (.thmx): the theme part as the
// main document, its slide master and layouts, and the media and chart parts they use. The
// thread's colour map is as it was afterwards, on success and failure alike.

#include <expected>
#include <string>

#include "fmt_pptx/error.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::write {

std::expected<std::string, Error> write_thmx(const model_prisk::presentation::Presentation& presentation);

}  // namespace fmt_pptx::write
