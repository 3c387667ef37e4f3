#pragma once
// DrawingML text properties read into the text model: the spacings and percentages they share.
// The elements have their own headers, each with its reader and writer: body properties
// (body_pr.hpp), paragraph properties (paragraph_pr.hpp) and run properties (run_pr.hpp).
#include <cstdint>
#include <optional>
#include <string_view>

#include "core_model/run_properties.hpp"
#include "fmt_pptx/drawing/body_pr.hpp"
#include "fmt_pptx/drawing/paragraph_pr.hpp"
#include "fmt_pptx/drawing/run_pr.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "model_prisk/text/text_spacing.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

// a:spcBef, a:spcAft, a:lnSpc: a percentage (spcPct) first, else points (spcPts).
std::optional<model_prisk::text::TextSpacing> read_spacing(const xml::El& spacing);

// Thousandths of a percent: "62.5%" gives 62500; a whole number stands as it is (negative: 0).
std::optional<std::uint32_t> parse_percent(std::string_view text);

}  // namespace fmt_pptx::drawing
