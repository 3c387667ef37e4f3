// The slide list in the real window: a slide pressed in it becomes current, its keys move through the
// slides and delete the current one, and the deck's last slide is kept.
#include <string>
#include <string_view>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// The slide count the engine holds.
std::string engine_slides(webapp::Window* w) {
  return run_script(w->view(),
                    "const reply = JSON.parse(await __velkora.invoke('dispatch',"
                    " {request: JSON.stringify({type: 'getPresentation'})}));"
                    " return reply.ok.presentation.slides.length");
}

std::string status(webapp::Window* w) {
  return run_script(w->view(), "return document.querySelector('[data-testid=slide-count]').textContent");
}

// A key pressed in the slide list, as the browser sends it to the focused list.
void list_key(webapp::Window* w, std::string_view key) {
  run_script(w->view(),
             "const list = document.querySelector('[data-testid=slide-list]'); list.focus();"
             " list.dispatchEvent(new KeyboardEvent('keydown', {key: '" +
                 std::string(key) + "', bubbles: true, cancelable: true})); return null");
}

TEST_F(RealPage, SlideListSelectsMovesAndKeepsTheLastSlide) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // The deck has two slides.
  ASSERT_EQ(engine_slides(main), "2");
  // Both thumbnails are drawn in the list, each on its own canvas.
  EXPECT_TRUE(run_until(
      [&] {
        return run_script(main->view(),
                          "return document.querySelectorAll('[data-testid=slide-list] [data-testid=thumbnail] "
                          "canvas').length > 1") == "true";
      },
      10s));

  run_script(main->view(),
             "document.querySelector('[data-testid=slide-list] [data-testid=thumbnail]').dispatchEvent("
             "new PointerEvent('pointerdown', {bubbles: true, button: 0})); return null");
  EXPECT_TRUE(run_until([&] { return status(main) == R"("Slide 1 of 2")"; }, 10s)) << status(main);
  list_key(main, "ArrowDown");
  EXPECT_TRUE(run_until([&] { return status(main) == R"("Slide 2 of 2")"; }, 10s)) << status(main);
  list_key(main, "Delete");
  EXPECT_TRUE(run_until([&] { return engine_slides(main) == "1"; }, 10s)) << engine_slides(main);
  EXPECT_TRUE(run_until([&] { return status(main) == R"("Slide 1 of 1")"; }, 10s)) << status(main);
  list_key(main, "Delete");
  EXPECT_EQ(engine_slides(main), "1");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
