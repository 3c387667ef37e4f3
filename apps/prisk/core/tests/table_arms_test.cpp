// The table commands: a new table's frame and grid, and each edit with its frame and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::table::Table;

const Shape& shape_of(const PriskDocument& d, std::uint64_t id) {
  return *d.presentation.find_shape(NodeId{id})->shape;
}
const Table& table_of(const PriskDocument& d, std::uint64_t id) { return std::get<Table>(shape_of(d, id).kind); }

TEST(InsertTableTest, DefaultFrameSharedByTheGrid) {
  auto d = document_of(with_slides(1));
  auto checked = expect_applies(d, R"({"type":"insertTable","slide":1,"rows":3,"cols":4,"newId":-1})");
  ASSERT_TRUE(checked);
  const Shape& shape = d.presentation.slides[0].shapes.back();
  EXPECT_EQ(shape.transform, (Transform{2032000, 2872740, 8128000, 1112520}));
  EXPECT_EQ(shape.name, "Table " + std::to_string(shape.id.value));
  const auto& table = std::get<Table>(shape.kind);
  ASSERT_EQ(table.cols.size(), 4U);
  ASSERT_EQ(table.rows.size(), 3U);
  for (const auto& col : table.cols) EXPECT_EQ(col.width, 2032000);
  for (const auto& row : table.rows) EXPECT_EQ(row.height, 370840);
  EXPECT_EQ(checked->patch.id_map, (std::vector<std::pair<std::int64_t, NodeId>>{{-1, shape.id}}));
  EXPECT_EQ(checked->patch.slides.size(), 1U);

  // Taller than the slide, a table starts at its top.
  ASSERT_TRUE(expect_applies(d, R"({"type":"insertTable","slide":1,"rows":1000,"cols":1,"newId":-2})"));
  EXPECT_EQ(d.presentation.slides[0].shapes.back().transform.y, 0);
}

TEST(InsertTableTest, Refusals) {
  auto d = document_of(with_slides(1));
  const struct {
    const char* command;
    PriskError error;
  } cases[] = {
      {R"({"type":"insertTable","slide":9,"rows":1,"cols":1,"newId":-1})",
       PriskError{PriskError::UnknownSlide{NodeId{9}}}},
      // The grid is checked before the id, which is in use here.
      {R"({"type":"insertTable","slide":1,"rows":0,"cols":1,"newId":2})",
       invalid_command("a table needs 1–1000 rows and columns")},
      {R"({"type":"insertTable","slide":1,"rows":1,"cols":1001,"newId":2})",
       invalid_command("a table needs 1–1000 rows and columns")},
      {R"({"type":"insertTable","slide":1,"rows":1,"cols":1,"newId":-1,"transform":{"x":0,"y":0,"w":-1,"h":5}})",
       invalid_command("shape size must not be negative")},
      {R"({"type":"insertTable","slide":1,"rows":1,"cols":1,"newId":2})", invalid_command("id 2 is already in use")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    expect_refused(d, c.command, c.error);
  }
}

// A 2 × 3 table at 1000, 1000 with rows 300 and 500 high, columns 100, 200, 300 wide; cell 0,0
// anchors a 1 × 2 region with a left margin of 7; shape 5 is a rectangle.
PriskDocument with_table() {
  Presentation p = with_slides(1);
  Shape shape = Shape::table(2, 3, Transform{1000, 1000, 600, 800});
  shape.id = NodeId{4};
  auto& table = std::get<Table>(shape.kind);
  table.rows[0].height = 300;
  table.rows[1].height = 500;
  table.cols[0].width = 100;
  table.cols[1].width = 200;
  table.cols[2].width = 300;
  (void)table.merge(0, 0, 1, 2);
  table.cells[0][0].text.props.insets.left = 7;
  p.slides[0].shapes.push_back(std::move(shape));
  p.slides[0].shapes.push_back(rectangle(5, 0, 0));
  p.next_id = 6;
  return document_of(std::move(p));
}

TEST(TableEditsTest, GridFrameAndCells) {
  using Check = std::function<void(const PriskDocument&)>;
  const auto frame_is = [](Transform expected) {
    return [expected](const PriskDocument& d) { EXPECT_EQ(shape_of(d, 4).transform, expected); };
  };
  const struct {
    const char* command;
    Check check;
  } cases[] = {
      {R"({"type":"insertTableRow","shape":4,"index":2})",
       [](const PriskDocument& d) {
         EXPECT_EQ(table_of(d, 4).rows.back().height, 500);
         EXPECT_EQ(shape_of(d, 4).transform, (Transform{1000, 1000, 600, 1300}));
       }},
      {R"({"type":"insertTableCol","shape":4,"index":0})", frame_is({1000, 1000, 700, 800})},
      {R"({"type":"deleteTableRow","shape":4,"index":0})", frame_is({1000, 1000, 600, 500})},
      {R"({"type":"deleteTableCol","shape":4,"index":2})", frame_is({1000, 1000, 300, 800})},
      {R"({"type":"setTableGrid","shape":4,"colWidths":[1,2,3]})", frame_is({1000, 1000, 6, 800})},
      {R"({"type":"setTableGrid","shape":4,"colWidths":[1,2,3],"rowHeights":[0,40]})", frame_is({1000, 1000, 6, 40})},
      // Nothing to set: the table is only checked.
      {R"({"type":"setTableGrid","shape":4})", frame_is({1000, 1000, 600, 800})},
      {R"({"type":"splitTableCellGrid","shape":4,"row":1,"col":2,"rows":2,"cols":1})",
       [](const PriskDocument& d) {
         EXPECT_EQ(table_of(d, 4).rows.size(), 3U);
         EXPECT_EQ(table_of(d, 4).height(), 800);
         EXPECT_EQ(shape_of(d, 4).transform, (Transform{1000, 1000, 600, 800}));
       }},
      // The anchor of a region takes the text and keeps its own margins.
      {R"({"type":"setTableCellText","shape":4,"row":0,"col":0,
           "body":{"props":{"insets":{"left":1,"top":1,"right":1,"bottom":1}},
                   "paragraphs":[{"runs":[{"text":"Hi"}]}]}})",
       [](const PriskDocument& d) {
         const auto& text = table_of(d, 4).cells[0][0].text;
         EXPECT_EQ(text.props.insets.left, 7);
         EXPECT_EQ(text.paragraphs.at(0).runs.at(0).text, "Hi");
       }},
      {R"({"type":"setTableCellText","shape":4,"row":1,"col":1,"body":{}})",
       [](const PriskDocument& d) { EXPECT_EQ(table_of(d, 4).cells[1][1].text.paragraphs.size(), 1U); }},
      {R"({"type":"setTableCellProps","shape":4,"row":1,"col":2,"patch":{"anchor":"bottom"}})",
       [](const PriskDocument& d) {
         const auto& cells = table_of(d, 4).cells;
         EXPECT_EQ(cells[1][2].text.props.anchor, model_prisk::text::Anchor::Bottom);
         EXPECT_NE(cells[1][1].text.props.anchor, model_prisk::text::Anchor::Bottom);
       }},
      {R"({"type":"setTableStyle","shape":4,"styleId":"","look":{"firstCol":true}})",
       [](const PriskDocument& d) {
         EXPECT_EQ(table_of(d, 4).style_id, std::nullopt);
         EXPECT_TRUE(table_of(d, 4).look.first_col);
         EXPECT_FALSE(table_of(d, 4).look.first_row);
       }},
      {R"({"type":"setTableStyle","shape":4,"styleId":"{not-a-style}","look":{}})",
       [](const PriskDocument& d) { EXPECT_EQ(table_of(d, 4).style_id, "{not-a-style}"); }},
      {R"({"type":"mergeTableCells","shape":4,"row":0,"col":0,"rowSpan":2,"colSpan":2})",
       [](const PriskDocument& d) { EXPECT_EQ(table_of(d, 4).cells[0][0].row_span, 2U); }},
      {R"({"type":"splitTableCell","shape":4,"row":0,"col":0})",
       [](const PriskDocument& d) { EXPECT_FALSE(table_of(d, 4).cells[0][1].covered); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto d = with_table();
    auto checked = expect_applies(d, c.command);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->patch.slides.size(), 1U);
    c.check(d);
  }
}

TEST(TableEditsTest, Refusals) {
  const struct {
    const char* command;
    PriskError error;
  } cases[] = {
      {R"({"type":"insertTableRow","shape":9,"index":0})", PriskError{PriskError::UnknownShape{NodeId{9}}}},
      {R"({"type":"insertTableRow","shape":5,"index":0})", invalid_command("shape 5 is not a table")},
      {R"({"type":"insertTableRow","shape":4,"index":3})", invalid_command("row index 3 out of range 0..=2")},
      {R"({"type":"deleteTableCol","shape":4,"index":3})", invalid_command("column index 3 out of range 0..3")},
      {R"({"type":"setTableGrid","shape":4,"colWidths":[1,2]})", invalid_command("expected 3 column widths ≥ 0")},
      {R"({"type":"setTableGrid","shape":4,"colWidths":[1,2,3],"rowHeights":[1,-1]})",
       invalid_command("expected 2 row heights ≥ 0")},
      {R"({"type":"setTableCellText","shape":4,"row":0,"col":1,"body":{}})",
       invalid_command("cell 0,1 is covered by a merged cell")},
      {R"({"type":"setTableCellText","shape":4,"row":2,"col":0,"body":{}})",
       invalid_command("cell 2,0 out of the table")},
      {R"({"type":"setTableCellProps","shape":4,"row":0,"col":0,"rowSpan":0,"patch":{}})",
       invalid_command("cell range 0,0 0×1 out of the table")},
      {R"({"type":"setTableCellProps","shape":4,"row":1,"col":1,"colSpan":3,"patch":{}})",
       invalid_command("cell range 1,1 1×3 out of the table")},
      {R"({"type":"mergeTableCells","shape":4,"row":1,"col":0,"rowSpan":1,"colSpan":1})",
       invalid_command("merging needs at least two cells")},
      {R"({"type":"splitTableCell","shape":4,"row":1,"col":1})", invalid_command("cell 1,1 is not a merged cell")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto d = with_table();
    expect_refused(d, c.command, c.error);
  }
}

TEST(TableEditsTest, OnlyRowStays) {
  Presentation p = with_slides(1);
  Shape shape = Shape::table(1, 2, Transform{0, 0, 100, 100});
  shape.id = NodeId{4};
  p.slides[0].shapes.push_back(std::move(shape));
  p.next_id = 5;
  auto d = document_of(std::move(p));
  expect_refused(d, R"({"type":"deleteTableRow","shape":4,"index":0})", invalid_command("cannot delete the only row"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
