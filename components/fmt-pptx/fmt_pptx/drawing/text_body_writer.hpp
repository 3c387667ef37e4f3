#pragma once
// The text model written as DrawingML: body properties, an empty list style and paragraphs of
// runs, line breaks and fields. Every value has one fixed form and defaults are left out where
// the format allows; margins and indents of bulleted paragraphs follow from bullet and level.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core_model/run_properties.hpp"
#include "fmt_pptx/drawing/body_pr.hpp"
#include "fmt_pptx/drawing/paragraph_pr.hpp"
#include "fmt_pptx/drawing/run_pr.hpp"
#include "fmt_pptx/link/part_links.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "model_prisk/text/text_body.hpp"
#include "model_prisk/text/text_paragraph.hpp"
#include "model_prisk/text/text_spacing.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::drawing {

void write_text_body(xml::XmlOut& out, std::string_view name, const model_prisk::text::TextBody& body,
                     link::LinkSink& links);
void write_paragraph(xml::XmlOut& out, const model_prisk::text::TextParagraph& paragraph, link::LinkSink& links);
void write_spacing(xml::XmlOut& out, std::string_view name, const model_prisk::text::TextSpacing& spacing);

}  // namespace fmt_pptx::drawing
