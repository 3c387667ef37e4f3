#pragma once
// What the master and layout readers take from placeholder shapes beyond their definitions: the
// shape tree without them, and the font size of a header or footer placeholder's first run.
#include <cstdint>
#include <optional>
#include <vector>

#include "xml/tree.hpp"

namespace fmt_pptx::read {

// The top-level nodes of a shape tree without the placeholder elements, whatever their name.
std::vector<const xml::El*> without_placeholders(std::vector<const xml::El*> nodes);

// The font size of the first run of a body: the rPr of the first r or fld of the first paragraph
// that has one, else its endParaRPr; none when there is nothing to read.
std::optional<std::uint32_t> first_run_size(const xml::El* tx_body);

}  // namespace fmt_pptx::read
