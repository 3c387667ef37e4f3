#pragma once
// The presentation's table-style part (a:tblStyleLst) read into table styles: the custom styles
// only, since a built-in style's definition is generated and the file's copy of it is passed over.
// Line and fill references become explicit lines and fills; diagonals and 3-D are dropped.
#include <vector>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/table/table_style_def.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::tablestyle {

// The a:tblStyle elements with a styleId that names no built-in style, in document order.
std::vector<model_prisk::table::TableStyleDef> read_table_styles(const xml::El& root, warn::Warnings& warnings);

}  // namespace fmt_pptx::tablestyle
