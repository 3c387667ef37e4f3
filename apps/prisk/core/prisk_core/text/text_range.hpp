#pragma once
// The character range of one paragraph of a shape's text, checked against the document.
#include <cstdint>
#include <utility>

#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::text {

// [from, to) of the paragraph when the shape is on a slide, holds text, has that paragraph and
// the range lies within it; otherwise UnknownShape, "shape {} has no text" or BadOffset (length 0
// for a paragraph that does not exist).
doc::Result<std::pair<std::uint32_t, std::uint32_t>> text_range(const doc::PriskDocument& document,
                                                                model_prisk::NodeId shape, std::uint32_t paragraph,
                                                                std::uint32_t from, std::uint32_t to);

}  // namespace prisk_core::text
