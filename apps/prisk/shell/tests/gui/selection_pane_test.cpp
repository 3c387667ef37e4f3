// The Selection pane in the real window: Home's Selection Pane item opens it with the slide's shapes,
// topmost first, and its eye hides a shape in the document.
#include <string>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// The first slide's shapes as the engine holds them: name and hidden flag, bottom first.
std::string stored_shapes(webapp::Window* w) {
  return run_script(w->view(),
                    "const reply = JSON.parse(await __velkora.invoke('dispatch',"
                    " {request: JSON.stringify({type: 'getPresentation'})}));"
                    " return JSON.stringify(reply.ok.presentation.slides[0].shapes.map(s => [s.name, !!s.hidden]))");
}

TEST_F(RealPage, SelectionPaneListsAndHidesTheSlidesShapes) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // Home's Arrange menu (in the Drawing group, folded up in a narrow window) holds Selection Pane….
  const std::string step =
      "const item = [...document.querySelectorAll('[role^=menuitem]')]"
      ".find(i => i.textContent.startsWith('Selection Pane'));"
      " const arrange = document.querySelector('button[aria-label=Arrange]');"
      " const drawing = [...document.querySelectorAll('button[aria-haspopup]')].find(b => b.textContent === 'Drawing');"
      " if (item) item.click(); else if (arrange) arrange.click(); else drawing?.click();"
      " return !!document.querySelector('[data-testid=selection-pane]')";
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), step) == "true"; }, 10s))
      << run_script(main->view(),
                    "return JSON.stringify([...document.querySelectorAll('[role^=menuitem], button[aria-haspopup]')]"
                    ".map(e => (e.getAttribute('aria-label') ?? '') + '|' + e.textContent))");
  // The pane lists the slide's shapes topmost first; the eye of the top row hides the topmost one.
  EXPECT_EQ(
      run_script(main->view(),
                 "return JSON.stringify([...document.querySelectorAll('[data-testid=selection-row][data-top-row]')]"
                 ".map(r => r.querySelector('[data-testid=selection-name]').textContent))"),
      R"("[\"Picture 3\",\"Picture 2\"]")");
  const std::string top_eye =
      "document.querySelector('[data-testid=selection-row][data-top-row] [data-testid=selection-eye]')";
  run_script(main->view(), top_eye + ".click(); return null");
  EXPECT_TRUE(
      run_until([&] { return stored_shapes(main) == R"("[[\"Picture 2\",false],[\"Picture 3\",true]]")"; }, 10s))
      << stored_shapes(main);
  EXPECT_EQ(run_script(main->view(), "return " + top_eye + ".getAttribute('aria-label')"), R"("Show Picture 3")");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
