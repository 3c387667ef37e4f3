// The slide sorter in the editor's own window, with the real pointer: opened from the View tab, a
// slide dragged behind the other moves in the engine, every slide selected is never deleted, and
// Enter goes back to the normal view with its slide list.
#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <utility>

#include "page_driver.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class SlideSorter : public gui_test::StagePage {
 protected:
  // The root position of a point of the sorter's `index`th thumbnail, `across` of its width from its left.
  static std::optional<std::pair<int, int>> thumb_point(webapp::Window* w, int index, double across) {
    const std::string at = run_script(w->view(), "const t = document.querySelectorAll('[data-testid=sorter-thumb]')[" +
                                                     std::to_string(index) +
                                                     "]; if (!t) return null; const r = t.getBoundingClientRect();"
                                                     " return [Math.round(r.left + r.width * " +
                                                     std::to_string(across) + "), Math.round(r.top + r.height / 3)]");
    return gui_test::root_point(w->view(), at);
  }

  // A key pressed in the sorter, as the browser sends it to the focused list.
  static void sorter_key(webapp::Window* w, const std::string& key, bool control = false) {
    run_script(w->view(),
               "const l = document.querySelector('[data-testid=slide-sorter] [role=listbox]'); l.focus();"
               " l.dispatchEvent(new KeyboardEvent('keydown', {key: '" +
                   key + "', ctrlKey: " + (control ? "true" : "false") +
                   ", bubbles: true, cancelable: true})); return null");
  }

  static std::string text(webapp::Window* w, const std::string& expression) {
    return run_script(w->view(), "return " + expression);
  }
};

TEST_F(SlideSorter, DragsASlideKeepsEverySlideAndReturnsOnEnter) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const std::string before = engine(main, "JSON.stringify(p.slides.map(s => s.id))");

  open_tab(main, "View");
  ASSERT_TRUE(press(main, "Slide Sorter"));
  // Both slides are drawn in the sorter; the slide list and the stage are gone.
  ASSERT_TRUE(run_until(
      [&] {
        return text(main,
                    "document.querySelectorAll('[data-testid=sorter-thumb] canvas, [data-testid=sorter-thumb] "
                    "img').length") == "2";
      },
      10s));
  EXPECT_EQ(text(main, "document.querySelector('[data-testid=slide-list]') === null"), "true");
  // Opened again, once the page's picture writer has answered: each thumbnail is an image of its
  // drawing, as many pixels as the stage drew.
  open_tab(main, "View");
  ASSERT_TRUE(press(main, "Normal"));
  ASSERT_TRUE(run_until(
      [&] { return text(main, "document.querySelector('[data-testid=slide-sorter]') === null") == "true"; }, 10s));
  ASSERT_TRUE(press(main, "Slide Sorter"));
  EXPECT_TRUE(run_until(
      [&] {
        return text(main,
                    "[...document.querySelectorAll('[data-testid=sorter-thumb] img')].filter(i => i.complete && "
                    "i.naturalWidth === Konva.stages.find(s => s.container().contains(i))?.getLayers()[0]"
                    ".getCanvas()._canvas.width).length") == "2";
      },
      10s))
      << text(main, "document.querySelector('[data-testid=slide-sorter]')?.innerHTML.slice(0, 400)");

  // The first slide pressed and dragged past the middle of the second: the two change places.
  const auto from = thumb_point(main, 0, 0.5);
  const auto to = thumb_point(main, 1, 0.8);
  ASSERT_TRUE(from && to);
  pointer->move(from->first, from->second);
  run_for(100ms);
  pointer->press();
  pointer->release();
  run_for(300ms);
  pointer->drag(from->first, from->second, to->first, to->second);
  EXPECT_TRUE(title_becomes(main, "• shp-picture.pptx – Velkora Prisk", 10s)) << title(main);
  const std::string after = engine(main, "JSON.stringify(p.slides.map(s => s.id).reverse())");
  EXPECT_EQ(after, before);

  // With every slide selected, Delete and Backspace leave both.
  sorter_key(main, "a", true);
  EXPECT_TRUE(run_until(
      [&] {
        return text(main, "document.querySelector('[data-testid=slide-sorter]').textContent.includes('2 selected')") ==
               "true";
      },
      10s));
  sorter_key(main, "Delete");
  sorter_key(main, "Backspace");
  run_for(500ms);
  EXPECT_EQ(engine(main, "p.slides.length"), "2");

  sorter_key(main, "Enter");
  EXPECT_TRUE(run_until(
      [&] { return text(main, "document.querySelector('[data-testid=slide-list]') !== null") == "true"; }, 10s));
  EXPECT_EQ(text(main, "document.querySelector('[data-testid=slide-sorter]') === null"), "true");
  EXPECT_TRUE(slide_is_drawn(main));
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
