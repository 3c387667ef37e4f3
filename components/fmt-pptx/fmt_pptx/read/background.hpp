#pragma once
// The background of a slide, layout or master with picture backgrounds, whose image comes from the
// package into the media store; every other form is read by master::read_background.
#include <optional>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "model_prisk/theme/background.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

// `part` holds the p:bg (its relationships name the picture).
std::optional<model_prisk::theme::Background> read_background(Reader& reader, const xml::El& bg,
                                                              const fmt_ooxml::part_name::PartName& part);

}  // namespace fmt_pptx::read
