#pragma once
// A table written as a DrawingML a:tbl: look flags and style id, grid, rows, and per cell its text
// (with an empty a:bodyPr), margins, direction, anchor, borders and fill.
#include "fmt_pptx/link/part_links.hpp"
#include "model_prisk/table/table.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::table {

// Writes one a:tbl where the writer stands; links of cell text go through `links`. A table that
// fails its own check (which the editor never lets through) is written without its merges and with
// a default cell for each one missing, so no region or cell of the output contradicts the grid.
void write_table(xml::XmlOut& out, const model_prisk::table::Table& table, link::LinkSink& links);

}  // namespace fmt_pptx::table
