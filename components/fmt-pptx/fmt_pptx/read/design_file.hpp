#pragma once
// Design sources: a theme file (.thmx) gives its theme and, when it has one, its slide master with
// the layouts; a template or another presentation is read whole. The document engine takes the
// design out of the result and fits it to the open presentation itself.

#include <cstdint>
#include <expected>
#include <string_view>

#include "core_model/units.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/read_pptx.hpp"

namespace fmt_pptx::read {

// A theme file opened as a package, read into an empty presentation of width × height. The kept
// theme bytes are those of the theme part, unless that part has relationships of its own (a theme
// file's theme relates its master): saved unchanged, it would name relationships the package
// written then lacks.
std::expected<PptxRead, Error> read_thmx(const fmt_ooxml::package::Package& package,
                                         const fmt_ooxml::part_name::PartName& theme_part, core_model::units::Emu width,
                                         core_model::units::Emu height);

}  // namespace fmt_pptx::read

namespace fmt_pptx {

// A theme file when the main part's content type ends with "theme+xml"; any other package is
// read as a presentation, at its own slide size.
std::expected<read::PptxRead, Error> read_design_file(std::string_view bytes, core_model::units::Emu width,
                                                      core_model::units::Emu height);

}  // namespace fmt_pptx
