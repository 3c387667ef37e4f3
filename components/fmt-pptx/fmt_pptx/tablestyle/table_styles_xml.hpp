#pragma once
// The table-style part written for a presentation: the default table style first, then every
// other style a table uses, each from the presentation's own styles or else the built-in ones.
#include <string>

#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::tablestyle {

// The whole part, declaration included. Ids that name no style are left out; styles no table uses
// are not written.
std::string table_styles_xml(const model_prisk::presentation::Presentation& presentation);

}  // namespace fmt_pptx::tablestyle
