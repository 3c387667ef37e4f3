/*
 * Writes the a:tbl markup by walking the grid of columns and rows rather than the stored cells, so
 * each row comes out with one a:tc per column whatever the cell lists hold. write_table settles
 * once, from the table's own check, whether merges are kept, and hands that choice to write_cell
 * for each position. write_cell puts out merge attributes and text, then calls write_tc_pr for the
 * look of the cell. Elements go straight to the output, so the order of the calls is the order of
 * the children, which the DrawingML schema fixes.
 */
#include "fmt_pptx/table/write_table.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/text_body_writer.hpp"
#include "fmt_pptx/table/ids.hpp"

namespace fmt_pptx::table {

namespace {

using model_prisk::table::CellBorders;
using model_prisk::table::Table;
using model_prisk::table::TableCell;
using model_prisk::text::Anchor;
using model_prisk::text::TextDirection;
using xml::Attr;
using xml::XmlOut;

// With Drop, write_cell reads neither the covered flag nor the spans and never asks for an anchor,
// which matters when the regions have failed the check.
enum class Merges : bool { Drop, Keep };

// A negative size is written as 0.
std::string size_text(core_model::units::Emu size) { return std::to_string(std::max<core_model::units::Emu>(size, 0)); }

void write_tbl_pr(XmlOut& out, const Table& table) {
  const auto& look = table.look;
  const std::array<std::pair<std::string_view, bool>, 6> flags{{{"firstRow", look.first_row},
                                                                {"firstCol", look.first_col},
                                                                {"lastRow", look.last_row},
                                                                {"lastCol", look.last_col},
                                                                {"bandRow", look.band_rows},
                                                                {"bandCol", look.band_cols}}};
  std::vector<Attr> attrs;
  // A flag that is off is left out, since the schema takes an absent one as false.
  for (auto [name, on] : flags)
    if (on) attrs.emplace_back(name, "1");
  out.start("a:tblPr", attrs);
  out.text_el("a:tableStyleId", {}, table.style_id ? std::string_view(*table.style_id) : kNoStyleId);
  out.end("a:tblPr");
}

void write_tc_pr(XmlOut& out, const TableCell& cell) {
  const auto& props = cell.text.props;
  std::vector<std::pair<std::string_view, std::string>> attrs;
  // Each margin is paired with the value that DrawingML assumes when the attribute is absent.
  const std::array<std::tuple<std::string_view, core_model::units::Emu, core_model::units::Emu>, 4> margins{{
      {"marL", props.insets.left, 91440},
      {"marR", props.insets.right, 91440},
      {"marT", props.insets.top, 45720},
      {"marB", props.insets.bottom, 45720},
  }};
  // A left margin of 91440 writes nothing, while 0 writes marL="0", because leaving 0 out would
  // bring the default back.
  for (auto [name, value, fallback] : margins)
    if (value != fallback) attrs.emplace_back(name, std::to_string(value));
  // The direction's numeric value is the index here, so the entries must follow the order of the
  // TextDirection enumerators. The empty first entry stands for the direction that needs no
  // attribute.
  constexpr std::array<std::string_view, 4> kVert{"", "vert", "vert270", "wordArtVert"};
  if (auto vert = kVert[static_cast<std::size_t>(props.vert)]; !vert.empty()) attrs.emplace_back("vert", vert);
  if (props.anchor == Anchor::Middle) attrs.emplace_back("anchor", "ctr");
  if (props.anchor == Anchor::Bottom) attrs.emplace_back("anchor", "b");
  std::vector<Attr> views(attrs.begin(), attrs.end());

  // The schema wants the edges in this order, with the fill after them.
  constexpr std::array<std::pair<std::string_view, std::optional<model_prisk::shape::Line> CellBorders::*>, 6> kBorders{
      {
          {"a:lnL", &CellBorders::left},
          {"a:lnR", &CellBorders::right},
          {"a:lnT", &CellBorders::top},
          {"a:lnB", &CellBorders::bottom},
          {"a:lnTlToBr", &CellBorders::diag_down},
          {"a:lnBlToTr", &CellBorders::diag_up},
      }};
  if (cell.borders.is_empty() && !cell.fill) {
    out.empty("a:tcPr", views);
    return;
  }
  out.start("a:tcPr", views);
  for (auto [name, border] : kBorders)
    if (const auto& line = cell.borders.*border) drawing::write_line_with_ends(out, name, *line, {}, {});
  if (cell.fill) drawing::write_fill(out, *cell.fill);
  out.end("a:tcPr");
}

void write_cell(XmlOut& out, const Table& table, std::size_t r, std::size_t c, const TableCell& cell, Merges merges,
                link::LinkSink& links) {
  std::vector<std::pair<std::string_view, std::string>> attrs;
  if (merges == Merges::Keep && cell.covered) {
    // For a 2 by 2 region anchored at row 1, column 1, the cell (1,2) gets hMerge, (2,1) gets
    // vMerge and (2,2) gets both. A covered cell that is reported as its own anchor also gets
    // both, so no covered cell goes out unmarked.
    auto anchor = table.anchor_of(r, c);
    if (anchor.col != c || anchor.row == r) attrs.emplace_back("hMerge", "1");
    if (anchor.col == c || anchor.row != r) attrs.emplace_back("vMerge", "1");
  } else if (merges == Merges::Keep) {
    // A span of 1 is the schema's default and is not written.
    if (cell.row_span >= 2) attrs.emplace_back("rowSpan", std::to_string(cell.row_span));
    if (cell.col_span >= 2) attrs.emplace_back("gridSpan", std::to_string(cell.col_span));
  }
  std::vector<Attr> views(attrs.begin(), attrs.end());
  out.start("a:tc", views);
  out.start("a:txBody");
  out.empty("a:bodyPr");
  out.empty("a:lstStyle");
  for (const auto& paragraph : cell.text.paragraphs) drawing::write_paragraph(out, paragraph, links);
  // The schema requires at least one paragraph in a text body, even in an empty or covered cell.
  if (cell.text.paragraphs.empty()) out.empty("a:p");
  out.end("a:txBody");
  write_tc_pr(out, cell);
  out.end("a:tc");
}

}  // namespace

void write_table(XmlOut& out, const Table& table, link::LinkSink& links) {
  // validate() converts to true when it finds a fault, hence Drop on true.
  const Merges merges = table.validate() ? Merges::Drop : Merges::Keep;
  const TableCell blank = TableCell::create();
  out.start("a:tbl");
  write_tbl_pr(out, table);
  out.start("a:tblGrid");
  for (const auto& col : table.cols) out.empty("a:gridCol", {{"w", size_text(col.width)}});
  out.end("a:tblGrid");
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    out.start("a:tr", {{"h", size_text(table.rows[r].height)}});
    for (std::size_t c = 0; c < table.cols.size(); ++c) {
      // With three columns and a row of two cells, the third position takes the blank cell; a
      // fourth cell in a row would not be visited.
      const bool present = r < table.cells.size() && c < table.cells[r].size();
      write_cell(out, table, r, c, present ? table.cells[r][c] : blank, merges, links);
    }
    out.end("a:tr");
  }
  out.end("a:tbl");
}

}  // namespace fmt_pptx::table
