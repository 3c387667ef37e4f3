#pragma once
// The small lookups every part reader shares: the part a relationship of some type leads to, the
// part an element names by its r:id, a shape's alternative text, the parts of an id list, and the
// placeholder types that decide a slide's layout kind.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/part_name.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

using fmt_ooxml::part_name::PartName;

// The last segment of a relationship type URI (after its last "/"): "slide", "hyperlink".
std::string_view rel_type_name(std::string_view uri);

// The first internal relationship of `source` whose type URI ends in "/" + `name` and whose
// target resolves against it; relationships whose target does not resolve are passed over.
// Whether the part exists is not checked.
std::optional<PartName> related(const fmt_ooxml::package::Package& package, const PartName& source,
                                std::string_view name);

// The part an element names by an attribute of local name "id" (r:id; a plain id may come
// first, as on p:sldId): the first such value that is an internal relationship of `source` whose
// target resolves.
std::optional<PartName> id_target(const fmt_ooxml::package::Package& package, const PartName& source,
                                  std::span<const std::pair<std::string, std::string>> attrs);

// The descr of the cNvPr in the shape's first child whose name begins with "nv"; none when
// missing or empty.
std::optional<std::string> alt_of(const xml::El& shape);

// The parts named by the `entry` children of `list` (a p:sldMasterIdLst or p:sldLayoutIdLst,
// null for none) through id_target against `source`, in document order; entries without a
// part are left out.
std::vector<PartName> id_list_parts(const fmt_ooxml::package::Package& package, const PartName& source,
                                    const xml::El* list, std::string_view entry);

// The placeholder types of a slide without those of the header and footer ("dt", "ftr", "hdr",
// "sldNum"), order kept.
std::vector<std::string> without_header_footer(std::vector<std::string> types);

}  // namespace fmt_pptx::read
