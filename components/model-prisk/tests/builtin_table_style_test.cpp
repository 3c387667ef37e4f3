#include "model_prisk/table/builtin_table_style.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core_model/color.hpp"
#include "model_prisk/table/table.hpp"
#include "model_prisk/table/table_cell_styles.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::shape::LineCompound;
using model_prisk::table::builtin_table_style;
using model_prisk::table::builtin_table_styles;
using model_prisk::table::CellStyle;
using model_prisk::table::Table;
using model_prisk::table::TableLook;
using model_prisk::table::TableStyleDef;

// A lightening of a style is its definition's a:tint: a mix with white. The one exception is the
// fill reference of Themed Style 1's background.
ThemeColor theme(ThemeColorSlot slot, double tint = 0) { return ThemeColor{slot, tint, tint > 0}; }
Fill solid(ThemeColorSlot slot, double tint = 0) { return core_model::color::Color{theme(slot, tint)}; }
Line line(ThemeColorSlot slot, core_model::units::Emu width, LineCompound compound = LineCompound::Single) {
  Line l;
  l.fill = solid(slot);
  l.width = width;
  l.compound = compound;
  return l;
}

const TableStyleDef& named(const std::string& name) {
  for (const auto& s : builtin_table_styles()) {
    if (s.name == name) return s;
  }
  ADD_FAILURE() << "no style " << name;
  return builtin_table_styles().front();
}

TEST(BuiltinTableStyle, CatalogueOrderAndLookup) {
  const auto styles = builtin_table_styles();
  ASSERT_EQ(styles.size(), 74u);
  EXPECT_EQ(styles.front().name, "No Style, No Grid");
  EXPECT_EQ(styles[7].name, "No Style, Table Grid");
  EXPECT_EQ(styles[14].name, "Light Style 1");
  EXPECT_EQ(styles[3].name, "Themed Style 1 - Accent 3");
  EXPECT_EQ(styles[70].name, "Dark Style 2");
  EXPECT_EQ(styles[71].name, "Dark Style 2 - Accent 1/Accent 2");
  EXPECT_EQ(styles.back().name, "Dark Style 2 - Accent 5/Accent 6");

  const TableStyleDef* found = builtin_table_style("{5c22544a-7ee6-4342-b048-85bdc9fd1c3a}");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "Medium Style 2 - Accent 1");
  EXPECT_EQ(found, builtin_table_style("{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"));
  for (const char* miss : {"5C22544A-7EE6-4342-B048-85BDC9FD1C3A", " {5C22544A-7EE6-4342-B048-85BDC9FD1C3A}", ""}) {
    EXPECT_EQ(builtin_table_style(miss), nullptr) << miss;
  }
}

TEST(BuiltinTableStyle, RecipesFillTheirParts) {
  TableStyleDef no_grid = TableStyleDef::create(builtin_table_styles()[0].id, "No Style, No Grid");
  const Line none_line{.fill = Fill::None{}, .width = 12700};
  no_grid.whole = {.fill = Fill::None{},
                   .left = none_line,
                   .right = none_line,
                   .top = none_line,
                   .bottom = none_line,
                   .inside_h = none_line,
                   .inside_v = none_line,
                   .bold = {},
                   .italic = {},
                   .text_color = theme(ThemeColorSlot::Dark1)};
  EXPECT_EQ(builtin_table_styles()[0], no_grid);

  const auto& grid = named("No Style, Table Grid");
  EXPECT_EQ(grid.whole.inside_v, line(ThemeColorSlot::Dark1, 12700));

  const auto& light2_4 = named("Light Style 2 - Accent 4");
  EXPECT_EQ(light2_4.first_row.fill, solid(ThemeColorSlot::Accent4));
  EXPECT_EQ(light2_4.last_row.top, line(ThemeColorSlot::Accent4, 50800, LineCompound::Double));
  EXPECT_EQ(named("Light Style 2").last_row.top, line(ThemeColorSlot::Dark1, 50800, LineCompound::Double));
  EXPECT_TRUE(light2_4.band2_v.left);

  EXPECT_EQ(named("Medium Style 3 - Accent 2").band1_h.fill, solid(ThemeColorSlot::Dark1, 0.8));

  const auto& dark2_3 = named("Dark Style 2 - Accent 3/Accent 4");
  EXPECT_EQ(dark2_3.whole.fill, solid(ThemeColorSlot::Accent3, 0.8));
  EXPECT_EQ(dark2_3.first_row.fill, solid(ThemeColorSlot::Accent4));
  EXPECT_EQ(named("Dark Style 2").first_row.fill, solid(ThemeColorSlot::Dark1));

  EXPECT_EQ(named("Dark Style 1").whole.fill, solid(ThemeColorSlot::Dark1, 0.8));
  EXPECT_EQ(named("Dark Style 1 - Accent 5").whole.fill, solid(ThemeColorSlot::Accent5));
  EXPECT_EQ(named("Dark Style 1 - Accent 5").band1_v.fill, solid(ThemeColorSlot::Accent5, -0.4));

  EXPECT_EQ(named("Themed Style 1 - Accent 2").background,
            Fill(core_model::color::Color{ThemeColor{ThemeColorSlot::Accent2, 0.27, false}}));
  // The tints show as the style's definition has them: Medium Style 2 - Accent 1 on the default
  // scheme has bands of CFD5EA on a table of E9EBF5.
  const auto shown = [](const Fill& fill) {
    return std::get<core_model::color::Color>(fill).resolve(core_model::color::ColorScheme{}, {}).to_hex();
  };
  const auto& medium2_1 = named("Medium Style 2 - Accent 1");
  EXPECT_EQ(shown(*medium2_1.band1_h.fill), "CFD5EA");
  EXPECT_EQ(shown(*medium2_1.whole.fill), "E9EBF5");
  EXPECT_FALSE(named("Light Style 1").background);
  for (const auto& s : builtin_table_styles()) {
    EXPECT_TRUE(s.band2_h.is_empty()) << s.name;
  }
}

TEST(BuiltinTableStyle, TableCellsTakeTheirBuiltinStyle) {
  Table table = Table::create(3, 3, 3000000, 1000000);
  table.style_id = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";
  table.look = TableLook{.first_row = true, .band_rows = true};
  CellStyle header;
  header.fill = solid(ThemeColorSlot::Accent1);
  header.text_color = theme(ThemeColorSlot::Light1);
  header.bold = true;
  header.borders.left = header.borders.top = header.borders.right = line(ThemeColorSlot::Light1, 12700);
  header.borders.bottom = line(ThemeColorSlot::Light1, 38100);
  EXPECT_EQ(table.style_cell(0, 0), header);

  for (const auto& id : {std::optional<std::string>{}, std::optional<std::string>{"{OWN-STYLE}"}}) {
    table.style_id = id;
    EXPECT_EQ(table.style_cell(1, 1), CellStyle{});
  }
}

// Styling the whole table at once gives every cell what styling it alone gives, for every built-in
// style under looks that switch each region on and off, in tables with and without inner edges;
// without a built-in style every cell of the grid is empty.
TEST(BuiltinTableStyle, WholeTableStylesEqualCellByCell) {
  const TableLook looks[] = {{},
                             {true, true, true, true, true, true},
                             {.first_row = true},
                             {.first_col = true},
                             {.last_row = true},
                             {.last_col = true},
                             {.band_rows = true},
                             {.band_cols = true},
                             {.first_row = true, .band_rows = true},
                             {.first_col = true, .last_row = true, .band_cols = true}};
  const std::pair<std::size_t, std::size_t> sizes[] = {{1, 1}, {1, 3}, {3, 1}, {4, 5}};
  std::vector<std::optional<std::string>> ids{std::nullopt, "{OWN-STYLE}"};
  for (const auto& s : builtin_table_styles()) ids.emplace_back(s.id);
  for (const auto& [rows, cols] : sizes) {
    Table table = Table::create(rows, cols, 3000000, 1000000);
    for (const auto& id : ids) {
      table.style_id = id;
      for (const auto& look : looks) {
        table.look = look;
        const auto all = style_cells(table);
        ASSERT_EQ(all.size(), rows);
        for (std::size_t r = 0; r < rows; ++r) {
          ASSERT_EQ(all[r].size(), cols);
          for (std::size_t c = 0; c < cols; ++c)
            EXPECT_EQ(all[r][c], table.style_cell(r, c))
                << id.value_or("none") << " " << rows << "x" << cols << " at " << r << "," << c;
        }
      }
    }
  }
}

TEST(BuiltinTableStyle, ThreadsShareOneList) {
  std::vector<const TableStyleDef*> seen(4);
  std::vector<std::thread> threads;
  for (auto& s : seen) {
    threads.emplace_back([&s] { s = builtin_table_style("{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}"); });
  }
  for (auto& t : threads) t.join();
  for (auto* s : seen) EXPECT_EQ(s, seen.front());
  EXPECT_NE(seen.front(), nullptr);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
