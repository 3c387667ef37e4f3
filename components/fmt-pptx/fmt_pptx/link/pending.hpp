#pragma once
// Pending link targets: url texts that begin with U+0000, which no XML document can hold, so they
// never clash with a real address. They live only during one read: a relationship-pending target
// carries the r:id until the part's relationships are known, a slide-pending one the slide's part
// name until every slide has its node id. Always std::string, never a C string (the first byte
// is a NUL).
#include <optional>
#include <string>
#include <string_view>

#include "model_prisk/link/hyperlink.hpp"

namespace fmt_pptx::link {

std::string rel_pending(std::string_view rel_id);
std::string slide_pending(std::string_view part_name);

// What a pending target carries: the relationship id, the part name; none for any other target.
std::optional<std::string_view> rel_pending_id(const model_prisk::link::LinkTarget& target);
std::optional<std::string_view> slide_pending_part(const model_prisk::link::LinkTarget& target);

}  // namespace fmt_pptx::link
