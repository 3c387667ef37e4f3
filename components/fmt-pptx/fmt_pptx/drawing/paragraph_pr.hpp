#pragma once
// a:pPr and the level elements of list styles (a:lvl1pPr …): the paragraph properties of text,
// read into the model and written from it, both from one table of their attributes and children
// (paragraph_pr.cpp). What the model cannot hold is reduced or dropped with a coded warning;
// nothing fails.
#include <string>
#include <utility>
#include <vector>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

// Whether the level of a paragraph is written (text-style levels carry it in their name).
enum class WriteLevel : bool { No, Yes };

model_prisk::text::TextParagraphProps read_ppr(const xml::El& ppr, warn::Warnings& warnings);

// A paragraph's margin and first-line indent are not held: the writer derives them from the bullet
// and the level. Warns when the a:pPr `ppr` (read as `props`) gives others than those.
void warn_dropped_indents(const xml::El& ppr, const model_prisk::text::TextParagraphProps& props,
                          warn::Warnings& warnings);

// The attributes in their order; the margin and indent of a bulleted paragraph follow from its
// bullet and level.
std::vector<std::pair<std::string, std::string>> ppr_attrs(const model_prisk::text::TextParagraphProps& props,
                                                           WriteLevel level);

// The children: spacings, then the bullet with its typeface.
void write_ppr_children(xml::XmlOut& out, const model_prisk::text::TextParagraphProps& props);

}  // namespace fmt_pptx::drawing
