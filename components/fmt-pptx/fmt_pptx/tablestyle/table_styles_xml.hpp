#pragma once
// The table-style part written for a presentation: a built-in default style first, then the
// presentation's own styles in their order, used or not, then every built-in style a table uses.
#include <optional>
#include <string>
#include <string_view>

#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::tablestyle {

// The whole part, declaration included. The default is the style of `default_id` (the one the file
// read had) while there is one, else the built-in default. Ids that name no style are left out;
// built-in styles no table uses are not written.
std::string table_styles_xml(const model_prisk::presentation::Presentation& presentation,
                             std::optional<std::string_view> default_id = std::nullopt);

}  // namespace fmt_pptx::tablestyle
