#pragma once
// Helpers of the table tests: reading an a:tbl fixture, writing a table, and a picture of a
// table's merged regions ("2x1 c | . ." : an anchor spanning two rows and one column, a covered
// cell, plain cells; rows split by "|").
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/link/part_links.hpp"
#include "fmt_pptx/table/read_table.hpp"
#include "fmt_pptx/table/write_table.hpp"

namespace fmt_pptx_testing {

struct TableRead {
  std::optional<model_prisk::table::Table> table;
  std::vector<std::string> warnings;  // rendered lines
};

inline TableRead read_table_el(const xml::El& tbl, fmt_pptx::table::CellBudget budget = {}) {
  fmt_pptx::warn::Warnings w;
  auto table = fmt_pptx::table::read_table(tbl, w, budget);
  return {std::move(table), lines(w)};
}

inline TableRead read_table_xml(std::string_view notation) { return read_table_el(el(notation)); }

// Written XML (no declaration) read back as a table.
inline TableRead read_table_bytes(std::string_view bytes) {
  auto root = xml::parse(bytes, "/table.xml");
  EXPECT_TRUE(root) << bytes;
  return root ? read_table_el(*root) : TableRead{};
}

struct LinkRecorder {
  fmt_ooxml::relationships::Relationships rels;
  std::map<std::string, std::string> link_map;
  fmt_pptx::link::PartLinks links{rels, [](model_prisk::NodeId) { return std::optional<std::uint32_t>(); }, "",
                                  link_map};
};

inline std::string write_table_xml(const model_prisk::table::Table& table) {
  LinkRecorder recorder;
  return written([&](xml::XmlOut& out) { fmt_pptx::table::write_table(out, table, recorder.links); });
}

inline std::string regions(const model_prisk::table::Table& table) {
  std::string out;
  for (const auto& row : table.cells) {
    if (!out.empty()) out += " | ";
    std::string line;
    for (const auto& cell : row) {
      if (!line.empty()) line += ' ';
      if (cell.covered) line += 'c';
      else if (cell.row_span == 1 && cell.col_span == 1) line += '.';
      else line += std::to_string(cell.row_span) + "x" + std::to_string(cell.col_span);
    }
    out += line;
  }
  return out;
}

}  // namespace fmt_pptx_testing
