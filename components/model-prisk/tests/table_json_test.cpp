/*
 * Fixes the JSON form of tables, cells, borders and looks in both directions. Writing gives
 * objects that leave out most default values, while reading also accepts arrays with the fields in
 * order, and refuses wrong types, duplicate keys and surplus elements. The expect_reads cases pair
 * a text with the value it must give, or with nullopt where reading must fail. Text bodies are
 * abbreviated to "T" in the patterns and expanded by with_t before use.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/table/table.hpp"
#include "table_grid.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::table::CellBorders;
using model_prisk::table::ColSpec;
using model_prisk::table::RowSpec;
using model_prisk::table::Table;
using model_prisk::table::TableCell;
using model_prisk::table::TableLook;
using prisk_test::expect_reads;
using prisk_test::rewritten;

// The JSON of a new cell's text body, and a text with every "T" replaced by it.
const std::string& body_json() {
  // Built from the library's own output on first use, so these tests do not depend on how a text
  // body is written, and do not check it either.
  static const std::string t = json::to_text(TableCell::create().text);
  return t;
}
std::string with_t(std::string_view pattern) {
  std::string out;
  // Replaces every capital T, inside keys and strings as well, so a pattern must not contain one
  // for any other purpose. The inserted text is not scanned again.
  for (char ch : pattern) out += ch == 'T' ? body_json() : std::string(1, ch);
  return out;
}

// Starts from a new cell, so a case states only the fields in which it differs.
TableCell cell_with(auto change) {
  TableCell c = TableCell::create();
  change(c);
  return c;
}

TEST(TableJson, NewTableAndItsMergedForm) {
  Table t = Table::create(1, 2, 2000, 500);
  EXPECT_EQ(
      json::to_text(t),
      with_t(R"({"rows":[{"height":500}],"cols":[{"width":1000},{"width":1000}],"cells":[[{"text":T},{"text":T}]],)"
             R"("styleId":"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}","look":{"firstRow":true,"bandRows":true}})"));
  // After the merge the anchor carries colSpan 2 but no rowSpan, since 1 is the default, and the
  // second cell keeps its own text body beside the covered flag.
  ASSERT_EQ(t.merge(0, 0, 1, 2), std::nullopt);
  EXPECT_EQ(json::to_text(t.cells), with_t(R"([[{"text":T,"colSpan":2},{"text":T,"covered":true}]])"));
  auto back = json::from_text<Table>(json::to_text(t));
  ASSERT_TRUE(back.has_value()) << back.error().text();
  EXPECT_EQ(*back, t);
}

TEST(TableJson, ReadingRules) {
  Table bare = table_test::grid({"."});
  // Replaces the sizes set by grid with 5 and 7, two different values, so that swapped rows and
  // columns would show.
  bare.rows = {RowSpec{5}};
  bare.cols = {ColSpec{7}};
  Table styled = bare;
  styled.style_id = "s";
  styled.look.band_cols = true;
  const std::string rows = R"("rows":[{"height":5}],"cols":[[7]],)";
  // Keys may come in any order and unknown ones are skipped. As an array a table is rows, cols,
  // cells, styleId, look; the last two may be missing, a sixth element is refused. A null styleId
  // means no style, but a null look is an error. Each row and column may itself be an object or a
  // one-element array, and its size must be a whole number.
  expect_reads<Table>({
      {with_t("{" + rows + R"("cells":[[{"text":T}]]})"), bare},
      {with_t("{" + rows + R"("cells":[[{"text":T}]],"styleId":null,"extra":[1]})"), bare},
      {with_t(R"({"look":{"bandCols":true},"styleId":"s","cells":[[{"text":T}]],"cols":[{"width":7}],"rows":[[5]]})"),
       styled},
      {with_t(R"([[[5]],[[7]],[[{"text":T}]]])"), bare},
      {with_t(R"([[[5]],[[7]],[[[T]]],"s",[false,false,false,false,false,true]])"), styled},
      {with_t(R"([[[5]],[[7]],[[[T]]],null,{}])"), bare},
      {with_t(R"([[[5]],[[7]],[[[T]]],null,{},1])"), std::nullopt},
      {with_t("{" + rows + "}"), std::nullopt},
      {with_t(R"({"rows":[],"cols":[],"cells":[],"look":null})"), std::nullopt},
      {with_t(R"({"rows":[],"cols":[],"cells":[],"styleId":7})"), std::nullopt},
      {with_t(R"({"rows":[],"rows":[],"cols":[],"cells":[]})"), std::nullopt},
      {with_t(R"([[[5]],[[7]]])"), std::nullopt},
      {R"({"rows":[{"height":1.5}],"cols":[],"cells":[]})", std::nullopt},
      {R"({"rows":[[]],"cols":[],"cells":[]})", std::nullopt},
      {R"({"rows":[[1,2]],"cols":[],"cells":[]})", std::nullopt},
      {R"({"rows":[{}],"cols":[],"cells":[]})", std::nullopt},
  });
  // The reader leaves the grid to validate.
  auto unsound = json::from_text<Table>(R"({"rows":[],"cols":[{"width":-1}],"cells":[[],[]]})");
  // Reading succeeds although there are no rows, a width is negative and the cells do not match
  // the lists, so callers have to run validate on what they read.
  ASSERT_TRUE(unsound.has_value());
  EXPECT_EQ(unsound->validate(), "a table needs at least one row and one column");
}

// A missing look reads as all flags off, not as the look of a new table, which has firstRow and
// bandRows on. On writing, look appears even when empty, whereas an unset styleId is left out.
TEST(TableJson, ReadWithoutLookOrStyleIsWrittenWithEmptyLook) {
  EXPECT_EQ(rewritten<Table>(with_t(R"([[[5]],[[7]],[[{"text":T}]]])")),
            with_t(R"({"rows":[{"height":5}],"cols":[{"width":7}],"cells":[[{"text":T}]],"look":{}})"));
}

TEST(TableCellJson, ReadingRules) {
  const TableCell fresh = TableCell::create();
  const TableCell none_fill = cell_with([](TableCell& c) { c.fill = Fill{Fill::None{}}; });
  // Sets every field apart from the text to a value other than its default. A row span of 0 breaks
  // the table rules but is still read, and 4294967295 is the largest span that fits in 32 bits.
  const TableCell full = cell_with([](TableCell& c) {
    c.fill = Fill{Color{}};
    c.borders.diag_up = Line{};
    c.row_span = 0;
    c.col_span = 4294967295u;
    c.covered = true;
  });
  // The array order is text, fill, borders, rowSpan, colSpan, covered, and only the text is
  // required. A null fill means no fill, which differs from a fill of kind "none"; null borders
  // are refused. 4294967296 is one past the largest span and must fail instead of wrapping to 0.
  // An empty text object gives a cell without paragraphs, as the reader does not add one.
  expect_reads<TableCell>({
      {with_t(R"({"text":T})"), fresh},
      {with_t(R"({"text":T,"fill":null,"borders":{},"rowSpan":1,"colSpan":1,"covered":false,"x":0})"), fresh},
      {with_t(R"({"text":T,"fill":{"kind":"none"}})"), none_fill},
      {with_t(R"([T,{"kind":"solid","value":{"kind":"auto"}},{"diagUp":{}},0,4294967295,true])"), full},
      {with_t(R"([T,null])"), fresh},
      {R"({"text":{}})", cell_with([](TableCell& c) { c.text.paragraphs.clear(); })},
      {with_t(R"([T,null,{},1,1,false,1])"), std::nullopt},
      {"{}", std::nullopt},
      {"[]", std::nullopt},
      {R"({"text":null})", std::nullopt},
      {with_t(R"({"text":T,"borders":null})"), std::nullopt},
      {with_t(R"({"text":T,"rowSpan":-1})"), std::nullopt},
      {with_t(R"({"text":T,"rowSpan":1.5})"), std::nullopt},
      {with_t(R"({"text":T,"colSpan":4294967296})"), std::nullopt},
      {with_t(R"({"text":T,"covered":1})"), std::nullopt},
      {with_t(R"({"text":T,"text":T})"), std::nullopt},
  });
}

TEST(TableCellJson, WritesOnlyWhatDiffersFromAPlainCell) {
  // A fill of kind "none" is written because the cell has a fill set, even though that fill paints
  // nothing.
  const std::vector<std::pair<TableCell, std::string>> cases = {
      {TableCell::create(), R"({"text":T})"},
      {cell_with([](TableCell& c) { c.fill = Fill{Fill::None{}}; }), R"({"text":T,"fill":{"kind":"none"}})"},
      {cell_with([](TableCell& c) { c.row_span = 2; }), R"({"text":T,"rowSpan":2})"},
      {cell_with([](TableCell& c) {
         // A default line is written with all its fields, including the width of 12700, so inside
         // a line defaults are not left out.
         c.borders.top = Line{};
         c.covered = true;
       }),
       R"({"text":T,"borders":{"top":{"fill":{"kind":"none"},"width":12700,"dash":"solid"}},"covered":true})"},
  };
  for (const auto& [c, text] : cases) EXPECT_EQ(json::to_text(c), with_t(text));
}

TEST(CellBordersJson, OnlySetLinesInTheirOrder) {
  const std::string line = R"({"fill":{"kind":"none"},"width":1,"dash":"solid"})";
  CellBorders all;
  // The lines are set in a mixed order to show that the output follows a fixed order instead:
  // left, right, top, bottom, diagDown, diagUp.
  for (auto member : {&CellBorders::diag_up, &CellBorders::left, &CellBorders::bottom, &CellBorders::diag_down,
                      &CellBorders::right, &CellBorders::top})
    all.*member = Line{Fill{}, 1};
  EXPECT_EQ(json::to_text(all), R"({"left":)" + line + R"(,"right":)" + line + R"(,"top":)" + line + R"(,"bottom":)" +
                                    line + R"(,"diagDown":)" + line + R"(,"diagUp":)" + line + "}");
  EXPECT_EQ(json::to_text(CellBorders{}), "{}");
  CellBorders right;
  right.right = Line{Fill{}, 1};
  // A null line means unset, in objects and arrays alike. {"width":1} reads as the full line, the
  // absent fill and dash taking their defaults. There are six positions, so seven nulls are one
  // too many.
  expect_reads<CellBorders>({
      {"{}", CellBorders{}},
      {R"({"left":null,"diagDown":null})", CellBorders{}},
      {"[null,{\"width\":1}]", right},
      {"[null,null,null,null,null,null,null]", std::nullopt},
      {R"({"left":1})", std::nullopt},
  });
}

TEST(TableLookJson, OnlyTheFlagsThatAreOn) {
  TableLook look;
  look.first_col = true;
  look.band_cols = true;
  EXPECT_EQ(json::to_text(look), R"({"firstCol":true,"bandCols":true})");
  EXPECT_EQ(json::to_text(TableLook{}), "{}");
  // In an array the second flag is first_col and the sixth band_cols; flags after the end of a
  // short array stay off. Numbers and null are not taken as booleans.
  expect_reads<TableLook>({
      {"{}", TableLook{}},
      {R"({"bandCols":true,"firstCol":true,"lastRow":false})", look},
      {"[false,true,false,false,false,true]", look},
      {"[false,true]",
       [] {
         TableLook l;
         l.first_col = true;
         return l;
       }()},
      {"[false,false,false,false,false,false,false]", std::nullopt},
      {R"({"firstRow":null})", std::nullopt},
      {R"({"firstRow":1})", std::nullopt},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
