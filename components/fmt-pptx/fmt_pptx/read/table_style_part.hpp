#pragma once
// The presentation's table-style part, found through the presentation part's relationship of type
// "tableStyles": its def becomes the style of every table read without one, its custom styles the
// presentation's table styles.
#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/read/reader.hpp"

namespace fmt_pptx::read {

// A missing relationship or part is passed over without a warning; a part that is not well-formed
// XML is dropped with warn::Code::PackagePartDropped. The read then has no default table style and the
// presentation no table styles.
void read_table_style_part(Reader& reader, const fmt_ooxml::part_name::PartName& presentation_part);

}  // namespace fmt_pptx::read
