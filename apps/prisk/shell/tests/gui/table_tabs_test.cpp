// The table tabs and the format pane's cell page in the editor's own window, on a deck whose first
// slide holds one styled table: a style chosen from the gallery, Banded Rows switched off, a cell split
// through the dialog and the cells left unfilled, each read back from the engine.
#include <string>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

constexpr std::string_view table = "p.slides[0].shapes[0].kind.value";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), "const q = (s) => document.querySelector(s);" + std::string(body));
}

bool shows(webapp::Window* w, std::string_view selector) {
  return run_until([&] { return act(w, "return q('" + std::string(selector) + "') !== null") == "true"; }, 10s);
}

// What the ribbon offers, for a failure's message.
std::string ribbon_buttons(webapp::Window* w) {
  return act(w, "return [...document.querySelectorAll('[data-testid=ribbon] button')].map(b => b.ariaLabel)");
}

TEST_F(RealPage, TheTableTabsStyleATableSwitchItsBandingAndSplitACell) {
  webapp::Window* main = start({corpus_deck("tbl-cell.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "tbl-cell.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const std::string t(table);
  ASSERT_EQ(engine(main, "[" + t + ".look.firstRow, " + t + ".look.bandRows]"), "[true,true]");

  // Ctrl+A selects the slide's one shape, the table: Table Tools come.
  act(main,
      "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'a', ctrlKey: true, bubbles: true, cancelable: true}));"
      " return null");
  ASSERT_TRUE(shows(main, "[data-testid=ribbon] [role=tab][data-tab-id=tableDesign]"));
  EXPECT_TRUE(shows(main, "[data-testid=ribbon] [role=tab][data-tab-id=tableLayout]"));

  // A style from the gallery.
  open_tab(main, "Table Design");
  ASSERT_TRUE(press(main, "Light Style 1 – Accent 1")) << ribbon_buttons(main);
  EXPECT_TRUE(engine_becomes(main, t + ".styleId", "\"{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}\""))
      << engine(main, t + ".styleId");
  EXPECT_TRUE(title_becomes(main, "• tbl-cell.pptx – Velkora Prisk", 10s)) << title(main);

  // Banded Rows off; the header row stays.
  ASSERT_TRUE(shows(main, "[data-testid=ribbon] input[type=checkbox]"));
  act(main,
      "[...document.querySelectorAll('[data-testid=ribbon] label')].find(l => l.textContent === 'Banded rows')"
      ".querySelector('input').click(); return null");
  EXPECT_TRUE(engine_becomes(main, t + ".look.bandRows === true", "false")) << engine(main, t + ".look");
  EXPECT_EQ(engine(main, t + ".look.firstRow"), "true");
  EXPECT_EQ(engine(main, t + ".styleId"), "\"{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}\"");

  // Layout › Split Cells…: the first cell into the dialog's preset of two columns.
  const std::string cols = engine(main, t + ".cols.length");
  open_tab(main, "Layout");
  ASSERT_TRUE(press(main, "Split Cells…"));
  ASSERT_TRUE(shows(main, "[data-testid=split-cells-dialog]"));
  EXPECT_EQ(dialog_heading(main), "\"Split cells\"");
  press_dialog_button(main, "OK");
  EXPECT_TRUE(engine_becomes(main, t + ".cols.length", std::to_string(std::stoi(cols) + 1)))
      << engine(main, t + ".cols.length");
  EXPECT_TRUE(slide_is_drawn(main));
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(RealPage, TheFormatPanesCellPageLeavesTheSelectedTablesCellsUnfilled) {
  webapp::Window* main = start({corpus_deck("tbl-cell.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "tbl-cell.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const std::string t(table);
  act(main,
      "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'a', ctrlKey: true, bubbles: true, cancelable: true}));"
      " return null");
  ASSERT_TRUE(shows(main, "[data-testid=ribbon] [role=tab][data-tab-id=tableDesign]"));
  // Home's Arrange menu (folded into the Drawing group in a narrow window) opens the pane.
  open_tab(main, "Home");
  const std::string step =
      "const item = [...document.querySelectorAll('[role^=menuitem]')]"
      ".find(i => i.textContent.startsWith('More Rotation Options'));"
      " const arrange = q('button[aria-label=Arrange]');"
      " const drawing = [...document.querySelectorAll('button[aria-haspopup]')].find(b => b.textContent === 'Drawing');"
      " if (item && !item.disabled) item.click(); else if (arrange) arrange.click(); else drawing?.click();"
      " return !!q('[data-testid=format-pane]')";
  ASSERT_TRUE(run_until([&] { return act(main, step) == "true"; }, 10s));
  act(main,
      "[...document.querySelectorAll('[data-testid=format-pane] [role=tab]')]"
      ".find(b => b.textContent === 'Table Cells').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=format-cell-fill]"));
  act(main,
      "[...document.querySelectorAll('[data-testid=format-cell-fill] label')].find(l => l.textContent === 'No fill')"
      ".querySelector('input').click(); return null");
  EXPECT_TRUE(engine_becomes(main, t + ".cells.flat().every(c => c.covered || c.fill?.kind === 'none')", "true"))
      << engine(main, "JSON.stringify(" + t + ".cells[0][0])");
  EXPECT_TRUE(title_becomes(main, "• tbl-cell.pptx – Velkora Prisk", 10s)) << title(main);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
