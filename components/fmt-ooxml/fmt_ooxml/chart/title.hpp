#pragma once
// Chart and axis titles ("c:title"): a rich text, or a text given by cell reference, with its
// overlay flag, text format and manual layout. A title's fill and outline are not kept.
#include "core_model/chart/chart_title.hpp"
#include "fmt_ooxml/chart/chart_data.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "fmt_ooxml/chart/text.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

core_model::chart::ChartTitle read_title(const xml::El& title, ChartReadContext& ctx);

// A literal title carries its format in its rich text; any other gets a "c:txPr" when it has a
// format or is vertical. A referenced title caches the first cell's text that `data` gives, else
// the model's cache.
void write_title(xml::XmlOut& out, const core_model::chart::ChartTitle& title, Vertical vertical,
                 const ChartData& data);

}  // namespace fmt_ooxml::chart
