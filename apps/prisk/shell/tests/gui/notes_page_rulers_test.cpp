// The notes page and the rulers in the real window, with the real pointer and keyboard: View's Notes
// Page shows the slide above its notes, typed notes reach the document when Page Down moves on, and
// View's Ruler frames the stage with rulers whose cursor follows the pointer.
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

class NotesPageRulers : public gui_test::StagePage {
 protected:
  // The root position of the middle of the element with this test id.
  static std::optional<std::pair<int, int>> middle_of(webapp::Window* w, const std::string& test_id) {
    return root_point(w->view(), run_script(w->view(), "const r = document.querySelector('[data-testid=" + test_id +
                                                           "]')?.getBoundingClientRect(); if (!r) return null;"
                                                           " return [Math.round(r.left + r.width / 2),"
                                                           " Math.round(r.top + r.height / 2)]"));
  }

  static std::string value(webapp::Window* w, const std::string& expression) {
    return run_script(w->view(), "return " + expression);
  }

  webapp::Window* opened() {
    webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
    if (!main) return nullptr;
    gtk_window_move(main->gtk_window(), 0, 0);
    if (!title_becomes(main, "shp-picture.pptx – Velkora Prisk") || !slide_is_drawn(main)) return nullptr;
    open_tab(main, "View");
    return main;
  }
};

TEST_F(NotesPageRulers, NotesTypedOnTheNotesPageAreStoredWhenPageDownMovesOn) {
  webapp::Window* main = opened();
  ASSERT_TRUE(main);
  ASSERT_TRUE(press(main, "Notes Page"));
  ASSERT_TRUE(
      run_until([&] { return value(main, "!!document.querySelector('[data-testid=notes-page]')") == "true"; }, 10s));
  // The slide is drawn in its box.
  EXPECT_TRUE(run_until(
      [&] { return value(main, "!!document.querySelector('[data-testid=notes-page-slide] canvas')") == "true"; }, 10s));
  const auto notes = middle_of(main, "notes-page-text");
  ASSERT_TRUE(notes);
  // A first press activates the window, the second puts the caret in the notes.
  pointer->move(notes->first, notes->second);
  for (int i = 0; i < 2; ++i) {
    pointer->press();
    pointer->release();
    run_for(400ms);
  }
  const std::string focused = "document.activeElement?.getAttribute('data-testid') ?? null";
  ASSERT_TRUE(run_until([&] { return value(main, focused) == R"("notes-page-text")"; }, 10s)) << value(main, focused);
  for (const char* key : {"h", "i"}) pointer->key(key);
  ASSERT_TRUE(run_until(
      [&] { return value(main, "document.querySelector('[data-testid=notes-page-text]').value") == R"("hi")"; }, 10s));
  pointer->key("Next");
  EXPECT_TRUE(engine_becomes(main, "p.slides[0].notes ?? null", R"("hi")"))
      << engine(main, "p.slides[0].notes ?? null");
  EXPECT_TRUE(run_until([&] { return text_of(main, "slide-count") == R"("Slide 2 of 2")"; }, 10s))
      << text_of(main, "slide-count");
  EXPECT_EQ(value(main, "document.querySelector('[data-testid=notes-page-text]').value"), R"("")");
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(NotesPageRulers, TheRulerCursorFollowsThePointerOverTheStage) {
  webapp::Window* main = opened();
  ASSERT_TRUE(main);
  run_script(main->view(),
             "[...document.querySelectorAll('[data-testid=ribbon] label')].find(l => l.textContent === 'Ruler')"
             ".querySelector('input').click(); return null");
  ASSERT_TRUE(engine_becomes(main, "!!(p.view && p.view.showRuler)", "true"));
  ASSERT_TRUE(
      run_until([&] { return value(main, "!!document.querySelector('[data-testid=ruler-frame]')") == "true"; }, 10s));
  EXPECT_EQ(value(main,
                  "document.querySelector('[data-testid=ruler-h]').getAttribute('width') =="
                  " String(document.querySelector('[data-testid=stage-host]').offsetWidth)"),
            "true");
  const std::string cursor =
      "[...document.querySelectorAll('[data-testid=ruler-cursor]')].map(l => l.getAttribute('x1') + ',' +"
      " l.getAttribute('y1')).join(' ')";
  EXPECT_EQ(value(main, cursor), R"("")");
  // Over the stage's middle, then a little to the right: the horizontal ruler's cursor moves with it.
  const auto at = middle_of(main, "stage-host");
  ASSERT_TRUE(at);
  pointer->move(at->first, at->second);
  std::string first;
  ASSERT_TRUE(run_until(
      [&] {
        first = value(main, cursor);
        return first != R"("")";
      },
      10s));
  pointer->move(at->first + 40, at->second);
  EXPECT_TRUE(run_until([&] { return value(main, cursor) != first; }, 10s)) << first;
  EXPECT_TRUE(run_until(
      [&] {
        return value(main,
                     "document.querySelector('[data-testid=ruler-position]').getAttribute('aria-label')"
                     ".endsWith(' in')") == "true";
      },
      10s));
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
