/*
 * Builds a model Table from an a:tbl. read_table takes the columns from tblGrid, cuts columns and
 * rows to the size limits and the shared cell budget, and reads the cells into a full grid while
 * noting their spans in a flat vector beside it. merge_regions turns those spans into merges once
 * the grid is complete, and strip_default_style runs last. Cut rows, columns and cells and split
 * merges add warnings; a table left without columns or rows gives no table.
 */
#include "fmt_pptx/table/read_table.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/white_space.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/text_body.hpp"
#include "fmt_pptx/table/ids.hpp"
#include "model_prisk/table/table_cell_styles.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::table {

namespace {

using core_model::units::Emu;
using model_prisk::table::CellBorders;
using model_prisk::table::Table;
using model_prisk::table::TableCell;
using model_prisk::text::Anchor;
using model_prisk::text::TextDirection;
using xml::El;

void add(warn::Warnings& w, warn::Code code) { w.add(warn::Note::create(code)); }

bool flag(const El& el, std::string_view name) {
  auto v = el.attr(name);
  return v && xml::parse_bool(*v) == true;
}

std::optional<std::int64_t> integer(const El& el, std::string_view name) {
  auto v = el.attr(name);
  return v ? xml::parse_i64(*v) : std::nullopt;
}

// An absent, unreadable or negative size becomes 0.
Emu size_of(const El& el, std::string_view name) { return std::max<Emu>(integer(el, name).value_or(0), 0); }

model_prisk::table::TableLook look_of(const El* tbl_pr) {
  if (!tbl_pr) return {};
  return {flag(*tbl_pr, "firstRow"), flag(*tbl_pr, "firstCol"), flag(*tbl_pr, "lastRow"),
          flag(*tbl_pr, "lastCol"),  flag(*tbl_pr, "bandRow"),  flag(*tbl_pr, "bandCol")};
}

// An inline tableStyle is reported only when no tableStyleId is present. An empty id and
// kNoStyleId both come out as no style.
std::optional<std::string> style_id_of(const El* tbl_pr, warn::Warnings& w) {
  std::optional<std::string> id;
  if (const El* named = tbl_pr ? tbl_pr->child("tableStyleId") : nullptr) id = std::string(base::trim(named->text()));
  else if (tbl_pr && tbl_pr->child("tableStyle")) add(w, warn::Code::TableInlineStyle);
  if (id && (id->empty() || *id == kNoStyleId)) id.reset();
  return id;
}

// Stops at the first fill found, so a table warns about its background at most once.
void table_props(const El* tbl_pr, warn::Warnings& w) {
  if (!tbl_pr) return;
  if (flag(*tbl_pr, "rtl")) add(w, warn::Code::TableRtl);
  for (const El* child : tbl_pr->elements()) {
    const std::string& n = child->name;
    if (n == "solidFill" || n == "gradFill" || n == "pattFill" || n == "blipFill") {
      add(w, warn::Code::TableBackground);
      return;
    }
  }
}

// "b" and "ctr" are told apart by length first; other values fall back to Top, with a warning only
// for "just" and "dist".
Anchor anchor_of(std::string_view value, warn::Warnings& w) {
  if (value.size() == 1) return value == "b" ? Anchor::Bottom : Anchor::Top;
  if (value.size() == 3) return value == "ctr" ? Anchor::Middle : Anchor::Top;
  if (value == "just" || value == "dist") add(w, warn::Code::TableJustifiedAlign);
  return Anchor::Top;
}

TextDirection direction_of(std::string_view value, warn::Warnings& w) {
  constexpr std::array<std::pair<std::string_view, TextDirection>, 7> kDirections{{
      {"horz", TextDirection::Horizontal},
      {"vert", TextDirection::Rotate90},
      {"eaVert", TextDirection::Rotate90},
      {"vert270", TextDirection::Rotate270},
      {"mongolianVert", TextDirection::Rotate270},
      {"wordArtVert", TextDirection::Stacked},
      {"wordArtVertRtl", TextDirection::Stacked},
  }};
  for (auto [name, direction] : kDirections)
    if (name == value) return direction;
  w.add(warn::Note::create(warn::Code::TableCellDirection).with("value", std::string(value)));
  return TextDirection::Horizontal;
}

// What an a:tc says of the region it may anchor.
struct Spans {
  std::uint32_t rows = 1;
  std::uint32_t cols = 1;
  bool merged = false;  // hMerge or vMerge: inside another cell's region
};

// A missing, unreadable or zero span counts as 1, so a region always holds at least its own cell.
std::uint32_t span_of(const El& tc, std::string_view name) {
  auto v = tc.attr(name);
  auto n = v ? xml::parse_u32(*v) : std::nullopt;
  return n && *n > 0 ? *n : 1;
}

TableCell read_cell(const El& tc, warn::Warnings& w) {
  TableCell cell = TableCell::create();
  if (const El* tx_body = tc.child("txBody")) {
    cell.text.paragraphs = drawing::read_text_body(*tx_body, {}, w).paragraphs;
    cell.text.normalize();
  }
  // The cell's margins, anchor and direction come from tcPr alone; its bodyPr is not consulted.
  model_prisk::text::BodyProps props;
  // Without a tcPr the cell keeps the defaults of BodyProps. With one, each missing margin is
  // filled in separately: 91440 EMU (0.1 inch) left and right, 45720 (0.05 inch) top and bottom.
  if (const El* tc_pr = tc.child("tcPr")) {
    props.insets = {integer(*tc_pr, "marL").value_or(91440), integer(*tc_pr, "marT").value_or(45720),
                    integer(*tc_pr, "marR").value_or(91440), integer(*tc_pr, "marB").value_or(45720)};
    if (auto anchor = tc_pr->attr("anchor")) props.anchor = anchor_of(*anchor, w);
    if (auto vert = tc_pr->attr("vert")) props.vert = direction_of(*vert, w);
    constexpr std::array<std::pair<std::string_view, std::optional<model_prisk::shape::Line> CellBorders::*>, 6>
        kBorders{{
            {"lnL", &CellBorders::left},
            {"lnR", &CellBorders::right},
            {"lnT", &CellBorders::top},
            {"lnB", &CellBorders::bottom},
            {"lnTlToBr", &CellBorders::diag_down},
            {"lnBlToTr", &CellBorders::diag_up},
        }};
    // A border that tcPr does not name stays unset, which differs from one that is present.
    for (auto [name, border] : kBorders)
      if (const El* ln = tc_pr->child(name)) cell.borders.*border = drawing::read_line(ln, std::nullopt, w);
    if (tc_pr->child("cell3D")) add(w, warn::Code::TableThreeD);
    cell.fill = drawing::read_fill(*tc_pr, w);
  }
  cell.text.props = props;
  return cell;
}

// Lays the regions over the grid row by row. An anchor inside an earlier region is passed over; a
// region that would overlap one splits every merge of the table, as does a grid that fails the
// table's own check.
void merge_regions(Table& table, const std::vector<Spans>& spans, warn::Warnings& w) {
  const std::size_t rows = table.rows.size();
  const std::size_t cols = table.cols.size();
  std::vector<bool> claimed(rows * cols, false);
  // next_claimed[c] is the nearest claimed column at or right of c in the current row, or cols if
  // there is none. With 5 columns and only column 3 claimed it holds 3, 3, 3, 3, 5, 5, so a region
  // at column 1 fits with 2 columns but not with 3.
  std::vector<std::size_t> next_claimed(cols + 1);
  bool consistent = true;
  for (std::size_t r = 0; r < rows; ++r) {
    // A region anchored above that reaches into a rectangle also reaches into its top row, so
    // the top row alone tells whether a rectangle is free. Claims made in this row lie left of
    // every position still to come, so this row's table stays right.
    next_claimed[cols] = cols;
    for (std::size_t c = cols; c-- > 0;) next_claimed[c] = claimed[r * cols + c] ? c : next_claimed[c + 1];
    for (std::size_t c = 0; c < cols; ++c) {
      const Spans& s = spans[r * cols + c];
      if (claimed[r * cols + c] || s.merged || (s.rows == 1 && s.cols == 1)) continue;
      // Spans that run past the edge are clipped, not refused: rowSpan 5 on the last row gives a
      // height of 1.
      const std::size_t h = std::min<std::size_t>(s.rows, rows - r);
      const std::size_t wd = std::min<std::size_t>(s.cols, cols - c);
      if (next_claimed[c] < c + wd) {
        consistent = false;
        continue;
      }
      for (std::size_t i = r; i < r + h; ++i)
        for (std::size_t j = c; j < c + wd; ++j) {
          claimed[i * cols + j] = true;
          // Every cell of the region except its anchor is marked covered.
          table.cells[i][j].covered = i != r || j != c;
        }
      table.cells[r][c].row_span = static_cast<std::uint32_t>(h);
      table.cells[r][c].col_span = static_cast<std::uint32_t>(wd);
    }
  }
  // validate() yields a value when the check fails, so an empty result accepts the merges.
  if (consistent && !table.validate()) return;
  add(w, warn::Code::TableMergesSplit);
  // Only the merge marks are undone; the text, fill and borders of each cell stay.
  for (auto& row : table.cells)
    for (auto& cell : row) {
      cell.row_span = 1;
      cell.col_span = 1;
      cell.covered = false;
    }
}

// A table in the default style keeps only what differs from that style: a fill or an outer border
// the style gives the cell anyway is left to the style.
void strip_default_style(Table& table) {
  const auto styles = style_cells(table);
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    for (std::size_t c = 0; c < table.cols.size(); ++c) {
      const auto& style = styles[r][c];
      auto& cell = table.cells[r][c];
      if (cell.fill && *cell.fill == style.fill) cell.fill.reset();
      // The two diagonal borders are not compared, so they stay on the cell.
      for (auto border : {&CellBorders::left, &CellBorders::top, &CellBorders::right, &CellBorders::bottom})
        if (cell.borders.*border && style.borders.*border && *(cell.borders.*border) == *(style.borders.*border))
          (cell.borders.*border).reset();
    }
}

}  // namespace

std::optional<Table> read_table(const El& tbl, warn::Warnings& w, CellBudget& budget) {
  Table table;
  const El* tbl_pr = tbl.child("tblPr");
  table.look = look_of(tbl_pr);
  table_props(tbl_pr, w);
  table.style_id = style_id_of(tbl_pr, w);

  if (const El* grid = tbl.child("tblGrid"))
    for (const El* col : grid->elements())
      if (col->name == "gridCol") table.cols.push_back({size_of(*col, "w")});
  if (table.cols.size() > kMaxCols) {
    add(w, warn::Code::TableBeyondGrid);
    table.cols.resize(kMaxCols);
  }
  std::vector<const El*> trs;
  for (const El* child : tbl.elements())
    if (child->name == "tr") trs.push_back(child);
  // The empty check also prevents a division by zero. With a fresh budget of 1048576 cells, a
  // 1000-column table may have 1000 rows; that leaves 48576, so a second one is cut to 48 rows.
  const std::size_t max_rows =
      table.cols.empty() ? 0 : std::min<std::uint64_t>(kMaxRows, budget.left / table.cols.size());
  if (!table.cols.empty() && trs.size() > max_rows) {
    add(w, warn::Code::TableBeyondGrid);
    trs.resize(max_rows);
  }
  if (table.cols.empty() || trs.empty()) {
    add(w, warn::Code::TableEmpty);
    return std::nullopt;
  }
  const std::size_t cols = table.cols.size();
  // Charges the whole grid, filler cells included, before any cell is built. It cannot go below
  // zero because the row count was held to left / cols.
  budget.left -= trs.size() * cols;

  // Cells added to fill a short row keep the default spans of 1 by 1. The fill gives each row
  // exactly cols cells, which merge_regions relies on when it indexes.
  std::vector<Spans> spans(trs.size() * cols);
  for (std::size_t r = 0; r < trs.size(); ++r) {
    table.rows.push_back({size_of(*trs[r], "h")});
    auto& row = table.cells.emplace_back();
    row.reserve(cols);
    std::size_t c = 0;
    for (const El* tc : trs[r]->elements()) {
      if (tc->name != "tc") continue;
      // Cells past the last column are dropped with one warning per row.
      if (c == cols) {
        add(w, warn::Code::TableBeyondGrid);
        break;
      }
      row.push_back(read_cell(*tc, w));
      spans[r * cols + c] = {span_of(*tc, "rowSpan"), span_of(*tc, "gridSpan"),
                             flag(*tc, "hMerge") || flag(*tc, "vMerge")};
      ++c;
    }
    while (row.size() < cols) row.push_back(TableCell::create());
  }
  // Has to wait for the last row, since a region reaches into rows below its anchor.
  merge_regions(table, spans, w);
  if (table.style_id == kDefaultStyleId) strip_default_style(table);
  return table;
}

}  // namespace fmt_pptx::table
