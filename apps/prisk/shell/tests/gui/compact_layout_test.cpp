// The compact layout in the editor's own window, 700 pixels wide: the slide is drawn fitted to the
// canvas, the status bar and the command bar show whole, and the File view lists the recent files.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class CompactLayout : public gui_test::RealPage {
 protected:
  static int inner_width(webapp::Window* w) { return std::atoi(run_script(w->view(), "return innerWidth").c_str()); }

  // Resizes the window so that its page is `width` pixels wide. The program asks for windows at
  // least 800 pixels wide; a desktop may give less (a tiled or snapped window, a small screen).
  static void resize_page(webapp::Window* w, int width) {
    GdkGeometry least{};
    least.min_width = 320;
    least.min_height = 400;
    gtk_window_set_geometry_hints(w->gtk_window(), nullptr, &least, GDK_HINT_MIN_SIZE);
    gtk_window_move(w->gtk_window(), 0, 0);
    gtk_window_resize(w->gtk_window(), width, 760);
  }

  // Where the first dark pixel of the slide canvas's middle row lies, as a share of its width: the
  // left border of the table on the test deck's first slide, wherever the slide is drawn whole.
  static double table_edge(webapp::Window* w) {
    return std::atof(
        run_script(
            w->view(),
            "const c = document.querySelector('[data-testid=slide-view] canvas'); if (!c) return -1;"
            " const row = c.getContext('2d').getImageData(0, Math.round(c.height / 2), c.width, 1).data;"
            " for (let x = 0; x < c.width; x++) if (row[4 * x] < 120 && row[4 * x + 3] > 200) return x / c.width;"
            " return -1")
            .c_str());
  }

  // What of an element lies outside the window or its own box, by test id: "" when nothing does.
  static std::string cut_off(webapp::Window* w, std::string_view test_id) {
    return run_script(
        w->view(),
        "const e = document.querySelector('[data-testid=\"" + std::string(test_id) +
            "\"]'); if (!e) return 'missing'; const r = e.getBoundingClientRect();"
            " const out = [];"
            " if (r.right > innerWidth + 1) out.push(`right ${r.right} > ${innerWidth}`);"
            " if (r.bottom > innerHeight + 1) out.push(`bottom ${r.bottom} > ${innerHeight}`);"
            " if (r.left < -1 || r.top < -1) out.push(`starts at ${r.left},${r.top}`);"
            " if (e.scrollWidth > e.clientWidth + 1) out.push(`scrolls ${e.scrollWidth} in ${e.clientWidth}`);"
            " return out.join('; ')");
  }
};

TEST_F(CompactLayout, AtSevenHundredPixelsTheSlideFitsTheBarsShowWholeAndFileListsTheRecentFiles) {
  const std::filesystem::path deck = corpus_deck("tbl-cell.pptx", "Quarterly review of the wide table.pptx");
  const std::filesystem::path older = corpus_deck("shp-picture.pptx", "older.pptx");
  // A recent list of one file, as an earlier session left it; the launched deck comes on top.
  std::ofstream(dir / "recent.json") << R"([{"name":"older.pptx","path":")" << older.string()
                                     << R"(","blobId":null,"openedAt":1700000000000}])";
  webapp::Window* main = start({deck});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Quarterly review of the wide table.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // The window settles at its first size once the deck is in: the slide is drawn at that size.
  double edge = -1;
  EXPECT_TRUE(run_until([&] { return (edge = table_edge(main)) > 0.05; }, 5s))
      << "the slide is not drawn whole at the window's first size: " << edge;

  // Narrowed to 700 pixels: every drawing of the slide from then on shows it whole, at its new size.
  resize_page(main, 700);
  std::vector<double> drawn;
  const auto until = std::chrono::steady_clock::now() + 1500ms;
  while (std::chrono::steady_clock::now() < until) {
    drawn.push_back(table_edge(main));
    run_for(20ms);
  }
  ASSERT_EQ(inner_width(main), 700);
  // The layout follows the window's new width once the page has heard of it.
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(main->view(), "return document.documentElement.hasAttribute('data-compact')") == "true";
      },
      5s));
  if (edge > 0.05) {
    for (const double at : drawn)
      EXPECT_NEAR(at, edge, 0.01) << "the slide was drawn at another scale than the canvas's";
  }

  // The slide inside the canvas area, both bars and their last items inside the window.
  for (const char* id :
       {"stage-host", "canvas-area", "status-bar", "command-bar", "notes-chip", "zoom", "backend-kind"}) {
    EXPECT_EQ(cut_off(main, id), "\"\"") << id;
  }

  // The File view lists what the desktop's lists; an entry counts when it can be seen: scrolled
  // to, its middle is the entry itself.
  run_script(main->view(), "document.querySelector('[data-testid=compact-file]').click(); return null");
  ASSERT_TRUE(run_until([&] { return text_of(main, "backstage") != "null"; }, 5s));
  const std::string seen =
      "return [...document.querySelectorAll('[data-testid=recent-entry]')].filter(e => {"
      " e.scrollIntoView({block: 'center'}); const r = e.getBoundingClientRect(); const at ="
      " document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2); return "
      "at?.closest('[data-testid=recent-entry]') === e;"
      " }).length";
  EXPECT_TRUE(run_until([&] { return run_script(main->view(), seen) == "2"; }, 5s)) << run_script(main->view(), seen);
}

}  // namespace
