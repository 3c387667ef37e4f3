// Table editing in the editor's own window, with the real pointer and keyboard: a table inserted
// from Insert › Table's size picker, a cell clicked and typed into, Tab to the next cell, and the
// texts in the document.
#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <utility>

#include "page_driver.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::root_point;
using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class TableEdit : public gui_test::StagePage {
 protected:
  static std::string page_value(webapp::Window* w, const std::string& expression) {
    return run_script(w->view(), "return " + expression);
  }
  // The root position of the middle of a cell of the table overlay, once it is shown.
  static std::optional<std::pair<int, int>> cell(webapp::Window* w, int row, int col) {
    const std::string at =
        run_script(w->view(), "const c = document.querySelector('[data-testid=table-cell][data-cell=\"" +
                                  std::to_string(row) + "," + std::to_string(col) +
                                  "\"]'); if (!c) return null; const r = c.getBoundingClientRect();"
                                  " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]");
    return root_point(w->view(), at);
  }
};

TEST_F(TableEdit, ATablePickedFromInsertTakesTypedTextAndTabMovesToTheNextCell) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  open_tab(main, "Insert");
  ASSERT_TRUE(press(main, "Table"));
  const std::string pick =
      "(() => { const b = document.querySelector('button[aria-label=\"2 × 3 table\"]'); b?.click(); return !!b; })()";
  ASSERT_TRUE(run_until([&] { return page_value(main, pick) == "true"; }, 10s));
  const std::string table = "p.slides[0].shapes.find(s => s.kind.kind === 'table')?.kind.value";
  ASSERT_TRUE(engine_becomes(main, "[" + table + "?.rows.length, " + table + "?.cols.length]", "[2,3]"))
      << engine(main, "p.slides[0].shapes.map(s => s.kind.kind)");

  // The cell's place once the overlay has settled; the first press activates the window.
  std::optional<std::pair<int, int>> at;
  ASSERT_TRUE(run_until(
      [&] {
        const auto now = cell(main, 0, 0);
        run_for(300ms);
        at = cell(main, 0, 0);
        return at && now == at;
      },
      20s));
  pointer->move(at->first, at->second);
  pointer->press();
  pointer->release();
  const std::string edited = "document.querySelector('[data-testid=text-overlay-box]')?.dataset.cell ?? null";
  ASSERT_TRUE(run_until([&] { return page_value(main, edited) == "\"0,0\""; }, 10s)) << page_value(main, edited);

  for (const char* key : {"n", "o", "r", "t", "h"}) pointer->key(key);
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"north\""; }, 10s))
      << text_of(main, "text-overlay");
  pointer->key("Tab");
  EXPECT_TRUE(run_until([&] { return page_value(main, edited) == "\"0,1\""; }, 10s)) << page_value(main, edited);
  for (const char* key : {"2", "6"}) pointer->key(key);
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"26\""; }, 10s))
      << text_of(main, "text-overlay");
  pointer->key("Escape");

  const std::string texts =
      table + ".cells[0].map(c => c.text.paragraphs.map(p => p.runs.map(r => r.text).join('')).join('\\n'))";
  EXPECT_TRUE(engine_becomes(main, texts, R"(["north","26",""])")) << engine(main, texts);
  EXPECT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk", 10s)) << title(main);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
