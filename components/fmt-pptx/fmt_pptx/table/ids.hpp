#pragma once
// The two table style ids the PPTX form gives a fixed role, both compared exactly.
#include <string_view>

#include "model_prisk/table/table.hpp"

namespace fmt_pptx::table {

// The style whose formatting a read strips from cells again, and the def of every written
// table-style part.
inline constexpr std::string_view kDefaultStyleId = model_prisk::table::default_style_id;
// Stands for a table without style: read as none, written for a table whose style id is none.
inline constexpr std::string_view kNoStyleId = "{2D5ABB26-0587-4C30-8999-92F81FD0307C}";

}  // namespace fmt_pptx::table
