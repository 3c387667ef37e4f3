#pragma once
// p:sldMaster with all its layouts into the primary design: the master's colour map, background,
// placeholders (completed with the built-in ones the file lacks), shapes, text styles, header and
// footer settings and guides, and its layouts, completed with a generated layout for every
// built-in kind the file has none of.
#include <expected>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/reader.hpp"

namespace fmt_pptx::read {

// Success without a change when the package lacks the part. The layouts read enter
// `reader.layouts` under `reader.design`; the kinds generated enter `reader.generated_kinds`.
std::expected<void, Error> read_master(Reader& reader, const fmt_ooxml::part_name::PartName& part);

}  // namespace fmt_pptx::read
