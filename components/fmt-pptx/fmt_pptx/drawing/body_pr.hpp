#pragma once
// a:bodyPr, the body properties of a text body: read into the text model and written from it, both
// from one table of its attributes and children (body_pr.cpp). What the model cannot hold is
// reduced or dropped with a coded warning; nothing fails.
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/text/body_props.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

// Whether a body is written as vertical East Asian text whatever its direction says.
enum class ForceEaVert : bool { No, Yes };

// Updates `props` with what the element sets; the rest stays.
void read_body_pr(const xml::El& body_pr, model_prisk::text::BodyProps& props, warn::Warnings& warnings);

void write_body_pr_with(xml::XmlOut& out, const model_prisk::text::BodyProps& props, ForceEaVert ea_vert);

// a:bodyPr of a body that inherits `base` (a layout's placeholder from its master's): the attributes
// that differ from it, with the autofit child when that differs.
void write_body_pr_against(xml::XmlOut& out, const model_prisk::text::BodyProps& props,
                           const model_prisk::text::BodyProps& base, ForceEaVert ea_vert);

}  // namespace fmt_pptx::drawing
