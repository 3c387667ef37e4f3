#pragma once
// A compact notation for table grids in tests. A table is a list of rows, each a space-separated
// list of cell tokens:
//   "."       a plain cell with one empty paragraph      "a"      a plain cell with the text "a"
//   "a|b"     a cell with the paragraphs "a" and "b"     "~"      a cell without any paragraph
//   "a:2x3"   an anchor with row span 2, column span 3   "-"      a covered cell ("-a" with text)
// grid() builds a table (every row 100 high, every column 100 wide unless told), describe()
// gives the notation of a table back, so tests compare whole grids in one line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model_prisk/table/table.hpp"
#include "model_prisk/text/text_paragraph.hpp"

namespace table_test {

using model_prisk::table::ColSpec;
using model_prisk::table::RowSpec;
using model_prisk::table::Table;
using model_prisk::table::TableCell;
using Grid = std::vector<std::string>;

inline std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Paragraphs from "a|b"; "" is one empty paragraph and "~" none at all.
inline std::vector<model_prisk::text::TextParagraph> paragraphs(std::string_view text) {
  std::vector<model_prisk::text::TextParagraph> ps;
  if (text == "~") return ps;
  for (auto piece : split(text, '|')) ps.push_back(model_prisk::text::TextParagraph::plain(piece));
  return ps;
}

inline TableCell cell(std::string_view token) {
  TableCell c = TableCell::create();
  if (!token.empty() && token[0] == '-') {
    c.covered = true;
    token.remove_prefix(1);
  }
  std::string_view text = token;
  if (auto colon = token.find(':'); colon != std::string_view::npos) {
    text = token.substr(0, colon);
    auto spans = split(token.substr(colon + 1), 'x');
    c.row_span = static_cast<std::uint32_t>(std::stoul(std::string(spans.at(0))));
    c.col_span = static_cast<std::uint32_t>(std::stoul(std::string(spans.at(1))));
  }
  c.text.paragraphs = paragraphs(text == "." ? "" : text);
  return c;
}

inline Table grid(const Grid& rows, core_model::units::Emu size = 100) {
  Table t;
  for (const auto& row : rows) {
    t.rows.push_back(RowSpec{size});
    auto& cells = t.cells.emplace_back();
    for (auto token : split(row, ' ')) cells.push_back(cell(token));
  }
  if (!t.cells.empty())
    for (std::size_t c = 0; c < t.cells[0].size(); ++c) t.cols.push_back(ColSpec{size});
  return t;
}

inline std::string token(const TableCell& c) {
  std::string out = c.covered ? "-" : "";
  std::string text;
  if (c.text.paragraphs.empty()) text = "~";
  for (std::size_t i = 0; i < c.text.paragraphs.size(); ++i) {
    if (i > 0) text += '|';
    for (const auto& run : c.text.paragraphs[i].runs) text += run.text;
  }
  out += text.empty() && !c.covered ? "." : text;
  if (c.row_span != 1 || c.col_span != 1) out += ":" + std::to_string(c.row_span) + "x" + std::to_string(c.col_span);
  return out;
}

inline Grid describe(const Table& t) {
  Grid rows;
  for (const auto& row : t.cells) {
    std::string line;
    for (const auto& c : row) line += (line.empty() ? "" : " ") + token(c);
    rows.push_back(line);
  }
  return rows;
}

}  // namespace table_test
