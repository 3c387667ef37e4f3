#pragma once
// A DrawingML text body (p:txBody, a:txBody) read into the text model: body properties over the
// ones the caller starts from, then paragraphs of runs, line breaks and fields, with neighbouring
// runs of equal formatting and link merged into one.
#include <optional>
#include <string_view>

#include "core_model/run_properties.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/text_body.hpp"
#include "model_prisk/text/text_paragraph.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

model_prisk::text::TextBody read_text_body(const xml::El& tx_body, const model_prisk::text::BodyProps& base,
                                           warn::Warnings& warnings);

// Appends text to the paragraph: nothing for an empty text; onto the last run when it has no
// field and equal properties and link; else as a new run.
void push_run(model_prisk::text::TextParagraph& paragraph, const core_model::run::RunProperties& props,
              std::string_view text, const std::optional<model_prisk::link::Hyperlink>& hyperlink);

}  // namespace fmt_pptx::drawing
