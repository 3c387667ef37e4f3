// The table commands: a new table on a slide, and the edits of a table's grid, cells and style.
// Each edit runs on the table of one shape; the shape's frame follows the rows and columns added
// or removed, and only once the edited table has passed its checks.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/exact.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

namespace {

using model_prisk::shape::Shape;
using model_prisk::shape::Transform;
using model_prisk::table::Table;

constexpr std::uint32_t most_rows_and_cols = 1000;
constexpr core_model::units::Emu new_row_height = 370840;

std::string cell_text(std::size_t row, std::size_t col) { return std::to_string(row) + "," + std::to_string(col); }

// Two thirds of the slide wide, a fixed height per row, centred; a table taller than the slide
// starts at its top.
Transform default_table_box(std::uint32_t rows, const model_prisk::presentation::SlideSize& slide) {
  const auto w = base::saturating_mul(2, slide.width) / 3;
  const auto h = base::saturating_mul(rows, new_row_height);
  const auto y = base::saturating_sub(slide.height, h) / 2;
  return Transform{base::saturating_sub(slide.width, w) / 2, y < 1 ? 0 : y, w, h};
}

using Step = std::function<Result<void>(Table&)>;
using FrameStep = std::function<void(const Table&, Transform&)>;

// The step on the shape's table; then, once the table is sound, the frame change.
Result<> edit_grid(PriskDocument& document, NodeId shape, Changes& changes, const Step& step,
                   const FrameStep& frame = {}) {
  return document.edit_table(shape, changes, [&](Table& table) -> Result<void> {
    if (auto done = step(table); !done) return done;
    if (!frame) return {};
    if (auto broken = table.validate()) return std::unexpected(invalid(*broken));
    frame(table, document.presentation.find_shape_mut(shape)->transform);
    return {};
  });
}

Result<void> refused(model_prisk::Refusal refusal) {
  if (refusal) return std::unexpected(invalid(*refusal));
  return {};
}

core_model::units::Emu shrunk(core_model::units::Emu size, core_model::units::Emu by) {
  return std::max<core_model::units::Emu>(base::saturating_sub(size, by), 0);
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::InsertTable& command, Changes& changes) {
  auto& p = document.presentation;
  if (!p.slide_index(command.slide)) return std::unexpected(PriskError{PriskError::UnknownSlide{command.slide}});
  if (command.rows < 1 || command.rows > most_rows_and_cols || command.cols < 1 || command.cols > most_rows_and_cols)
    return std::unexpected(invalid("a table needs 1–1000 rows and columns"));
  Transform frame;
  if (command.transform) {
    if (auto placed = check_transform(*command.transform); !placed) return std::unexpected(placed.error());
    frame = *command.transform;
  } else {
    frame = default_table_box(command.rows, p.slide_size);
  }
  Ids ids = Ids::create(p);
  auto id = ids.resolve(p, changes, command.new_id);
  if (!id) return std::unexpected(id.error());
  Shape shape = Shape::table(command.rows, command.cols, frame);
  shape.id = *id;
  shape.fill_default_name();
  return document.edit_slide(command.slide, changes, [&](model_prisk::slide::Slide& s) -> Result<void> {
    s.shapes.push_back(std::move(shape));
    return {};
  });
}

// The cell keeps its own body properties: only the paragraphs are the command's.
Result<> exec_arm(PriskDocument& document, const command::SetTableCellText& command, Changes& changes) {
  if (auto unkept = command.body.check_characters()) return std::unexpected(invalid(*unkept));
  auto body = command.body;
  body.normalize();
  return edit_grid(document, command.shape, changes, [&](Table& table) -> Result<void> {
    if (command.row >= table.cells.size() || command.col >= table.cells[command.row].size())
      return std::unexpected(invalid("cell " + cell_text(command.row, command.col) + " out of the table"));
    auto& cell = table.cells[command.row][command.col];
    if (cell.covered)
      return std::unexpected(invalid("cell " + cell_text(command.row, command.col) + " is covered by a merged cell"));
    cell.text.paragraphs = std::move(body.paragraphs);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::InsertTableRow& command, Changes& changes) {
  return edit_grid(
      document, command.shape, changes, [&](Table& table) { return refused(table.insert_row(command.index)); },
      [&](const Table& table, Transform& frame) {
        frame.h = base::saturating_add(frame.h, table.rows[command.index].height);
      });
}

Result<> exec_arm(PriskDocument& document, const command::InsertTableCol& command, Changes& changes) {
  return edit_grid(
      document, command.shape, changes, [&](Table& table) { return refused(table.insert_col(command.index)); },
      [&](const Table& table, Transform& frame) {
        frame.w = base::saturating_add(frame.w, table.cols[command.index].width);
      });
}

Result<> exec_arm(PriskDocument& document, const command::DeleteTableRow& command, Changes& changes) {
  core_model::units::Emu removed = 0;
  return edit_grid(
      document, command.shape, changes,
      [&](Table& table) {
        if (command.index < table.rows.size()) removed = table.rows[command.index].height;
        return refused(table.delete_row(command.index));
      },
      [&](const Table&, Transform& frame) { frame.h = shrunk(frame.h, removed); });
}

Result<> exec_arm(PriskDocument& document, const command::DeleteTableCol& command, Changes& changes) {
  core_model::units::Emu removed = 0;
  return edit_grid(
      document, command.shape, changes,
      [&](Table& table) {
        if (command.index < table.cols.size()) removed = table.cols[command.index].width;
        return refused(table.delete_col(command.index));
      },
      [&](const Table&, Transform& frame) { frame.w = shrunk(frame.w, removed); });
}

Result<> exec_arm(PriskDocument& document, const command::MergeTableCells& command, Changes& changes) {
  return edit_grid(document, command.shape, changes, [&](Table& table) {
    return refused(table.merge(command.row, command.col, command.row_span, command.col_span));
  });
}

Result<> exec_arm(PriskDocument& document, const command::SplitTableCell& command, Changes& changes) {
  return edit_grid(document, command.shape, changes,
                   [&](Table& table) { return refused(table.split(command.row, command.col)); });
}

Result<> exec_arm(PriskDocument& document, const command::SplitTableCellGrid& command, Changes& changes) {
  return edit_grid(document, command.shape, changes, [&](Table& table) {
    return refused(table.split_grid(command.row, command.col, command.rows, command.cols));
  });
}

// Every cell of the block, covered ones too, so that a region split later keeps the formatting.
Result<> exec_arm(PriskDocument& document, const command::SetTableCellProps& command, Changes& changes) {
  return edit_grid(document, command.shape, changes, [&](Table& table) -> Result<void> {
    const std::uint64_t row_end = std::uint64_t{command.row} + command.row_span;
    const std::uint64_t col_end = std::uint64_t{command.col} + command.col_span;
    if (command.row_span < 1 || command.col_span < 1 || row_end > table.rows.size() || col_end > table.cols.size())
      return std::unexpected(invalid("cell range " + cell_text(command.row, command.col) + " " +
                                     std::to_string(command.row_span) + "×" + std::to_string(command.col_span) +
                                     " out of the table"));
    // The cell lists are read by the grid's sizes: a table whose lists disagree goes no further.
    if (auto broken = table.validate()) return std::unexpected(invalid(*broken));
    for (std::size_t r = command.row; r < row_end; ++r)
      for (std::size_t c = command.col; c < col_end; ++c) command.patch.apply_to(table.cells[r][c]);
    return {};
  });
}

// No rule asks the style id to name a known style: an unknown one is kept for the file.
Result<> exec_arm(PriskDocument& document, const command::SetTableStyle& command, Changes& changes) {
  return edit_grid(document, command.shape, changes, [&](Table& table) -> Result<void> {
    table.style_id = command.style_id && !command.style_id->empty() ? command.style_id : std::nullopt;
    table.look = command.look;
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetTableGrid& command, Changes& changes) {
  const auto negative = [](core_model::units::Emu size) { return size < 0; };
  return edit_grid(
      document, command.shape, changes,
      [&](Table& table) -> Result<void> {
        if (const auto& widths = command.col_widths) {
          if (widths->size() != table.cols.size() || std::ranges::any_of(*widths, negative))
            return std::unexpected(invalid("expected " + std::to_string(table.cols.size()) + " column widths ≥ 0"));
          for (std::size_t c = 0; c < widths->size(); ++c) table.cols[c].width = (*widths)[c];
        }
        if (const auto& heights = command.row_heights) {
          if (heights->size() != table.rows.size() || std::ranges::any_of(*heights, negative))
            return std::unexpected(invalid("expected " + std::to_string(table.rows.size()) + " row heights ≥ 0"));
          for (std::size_t r = 0; r < heights->size(); ++r) table.rows[r].height = (*heights)[r];
        }
        return {};
      },
      [&](const Table& table, Transform& frame) {
        if (command.col_widths) frame.w = table.width();
        if (command.row_heights) frame.h = table.height();
      });
}

static_assert(armed(command::TableCommands{}));

}  // namespace prisk_core::doc
