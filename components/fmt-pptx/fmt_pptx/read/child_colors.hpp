#pragma once
// The colours of an element's children (a duotone's two colours), each resolved through the
// presentation's theme; children that give no colour are skipped, order kept.
#include <vector>

#include "core_model/color.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/theme/theme.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

std::vector<core_model::color::Rgb> child_colors(const xml::El& parent, const model_prisk::theme::Theme& theme,
                                                 warn::Warnings& warnings);

}  // namespace fmt_pptx::read
