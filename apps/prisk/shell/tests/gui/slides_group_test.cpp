// The Home tab's Slides group and the View tab's check boxes in the real window: each press edits
// the document the engine holds, and nothing is reported as failed.
#include <string>
#include <string_view>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

TEST_F(RealPage, SlidesGroupAndViewTogglesEditTheDeck) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const int before = std::stoi(engine(main, "p.slides.length"));
  const auto count_is = [&](int n) { return engine_becomes(main, "p.slides.length", std::to_string(n)); };

  open_tab(main, "Home");
  ASSERT_TRUE(press(main, "New slide"));
  EXPECT_TRUE(count_is(before + 1)) << engine(main, "p.slides.length");
  EXPECT_TRUE(title_becomes(main, "• shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(press(main, "Duplicate slide"));
  EXPECT_TRUE(count_is(before + 2)) << engine(main, "p.slides.length");
  ASSERT_TRUE(press(main, "Hide slide"));
  EXPECT_TRUE(engine_becomes(main, "p.slides.filter(s => s.hidden).length", "1"))
      << engine(main, "JSON.stringify(p.slides.map(s => s.hidden ?? false))");
  ASSERT_TRUE(press(main, "Delete slide"));
  EXPECT_TRUE(count_is(before + 1)) << engine(main, "p.slides.length");

  // The View tab's check boxes go into the document's view properties and back out.
  open_tab(main, "View");
  const std::string gridlines =
      "[...document.querySelectorAll('[data-testid=ribbon] label')].find(l => l.textContent.trim() === 'Gridlines')"
      ".querySelector('input')";
  for (const std::string_view wanted : {"true", "false"}) {
    ASSERT_TRUE(run_until([&] { return run_script(main->view(), "return !!" + gridlines) == "true"; }, 10s));
    run_script(main->view(), gridlines + ".click(); return null");
    EXPECT_TRUE(engine_becomes(main, "!!(p.view && p.view.showGrid)", wanted))
        << engine(main, "JSON.stringify(p.view ?? null)");
    EXPECT_EQ(run_script(main->view(), "return " + gridlines + ".checked"), wanted);
  }
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
