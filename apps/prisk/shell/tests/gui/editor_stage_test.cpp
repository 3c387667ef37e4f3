// The editor stage in the editor's own window, with the real pointer: a click selects a shape, a
// drag moves it as one edit, and a press beside every shape clears the selection.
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

class EditorStage : public gui_test::StagePage {
 protected:
  // The root position of the point `inset` pixels inside the top-left corner of an element.
  static std::optional<std::pair<int, int>> point_in(webapp::Window* w, const std::string& selector, int inset) {
    const std::string at =
        run_script(w->view(), "const r = document.querySelector('" + selector +
                                  "')?.getBoundingClientRect(); if (!r) return null;"
                                  " return [Math.round(r.left + " +
                                  std::to_string(inset) + "), Math.round(r.top + " + std::to_string(inset) + ")]");
    return gui_test::root_point(w->view(), at);
  }

  static std::string stage_attr(webapp::Window* w, const std::string& name) {
    return run_script(
        w->view(), "return document.querySelector('[data-testid=editor-stage]')?.getAttribute('" + name + "') ?? null");
  }
};

TEST_F(EditorStage, AClickSelectsADragMovesAndAPressBesideClears) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // A first click, on the canvas area beside the slide, activates the window; the shape's place is
  // read once the canvas has settled and the shape is drawn there.
  const auto corner = point_in(main, "[data-testid=canvas-area]", 3);
  ASSERT_TRUE(corner);
  pointer->move(corner->first, corner->second);
  run_for(100ms);
  pointer->press();
  pointer->release();
  run_for(300ms);
  std::optional<std::pair<int, int>> shape;
  ASSERT_TRUE(run_until(
      [&] {
        const auto now = first_shape(main);
        if (now) pointer->move(now->first, now->second);
        run_for(1s);
        shape = first_shape(main);
        return shape && now == shape;
      },
      20s));
  pointer->press();
  pointer->release();
  ASSERT_TRUE(run_until([&] { return stage_attr(main, "data-selection-count") == "\"1\""; }, 10s))
      << shape->first << "," << shape->second;
  const std::string before = stage_attr(main, "data-selection-box");
  ASSERT_NE(before, "null");

  // Moved 80 screen pixels right and 40 down: one edit, the document modified.
  pointer->drag_on(main->view(), shape->first, shape->second, shape->first + 80, shape->second + 40);
  EXPECT_TRUE(title_becomes(main, "• shp-picture.pptx – Velkora Prisk", 10s)) << title(main);
  EXPECT_TRUE(run_until([&] { return stage_attr(main, "data-selection-box") != before; }, 10s));
  EXPECT_EQ(stage_attr(main, "data-guides"), "\"0\"");
  EXPECT_EQ(toasts(main), "[]");

  // A press at the stage's top-left corner, beside the shapes, clears the selection.
  const auto beside = point_in(main, "[data-testid=editor-stage]", 3);
  ASSERT_TRUE(beside);
  pointer->move(beside->first, beside->second);
  run_for(100ms);
  pointer->press();
  pointer->release();
  EXPECT_TRUE(run_until([&] { return stage_attr(main, "data-selection-count") == "\"0\""; }, 10s));
}

}  // namespace
