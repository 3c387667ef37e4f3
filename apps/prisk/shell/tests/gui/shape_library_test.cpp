// The shape library in the editor's own window: Insert's Shapes menu draws every icon, Enter on the
// rectangle inserts it centred at its default size, and a click on a tool arms it for the stage.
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

class ShapeLibrary : public gui_test::StagePage {
 protected:
  // The root position of the centre of the element the selector finds, or of the point `inset`
  // pixels inside its top-left corner.
  static std::optional<std::pair<int, int>> point_of(webapp::Window* w, const std::string& selector, int inset = -1) {
    const std::string x = inset < 0 ? "r.left + r.width / 2" : "r.left + " + std::to_string(inset);
    const std::string y = inset < 0 ? "r.top + r.height / 2" : "r.top + " + std::to_string(inset);
    const std::string at = run_script(w->view(), "const r = document.querySelector('" + selector +
                                                     "')?.getBoundingClientRect(); if (!r) return null;"
                                                     " return [Math.round(" +
                                                     x + "), Math.round(" + y + ")]");
    return gui_test::root_point(w->view(), at);
  }

  void click_at(const std::pair<int, int>& at) {
    pointer->move(at.first, at.second);
    run_for(150ms);
    pointer->press();
    pointer->release();
  }

  // Opens Insert › Shapes and waits until every icon is drawn from its outline.
  static ::testing::AssertionResult open_shapes(webapp::Window* w) {
    open_tab(w, "Insert");
    if (!press(w, "Shapes")) return ::testing::AssertionFailure() << "no Shapes button";
    const bool drawn = run_until(
        [&] {
          return run_script(w->view(),
                            "const l = document.querySelector('[data-testid=shape-library]'); if (!l) return false;"
                            " const icons = l.querySelectorAll('[data-shape-icon]');"
                            " return icons.length > 100 && !l.querySelector('[data-waiting]')") == "true";
        },
        20s);
    if (!drawn) return ::testing::AssertionFailure() << "the icons were not drawn";
    return ::testing::AssertionSuccess();
  }

  static std::string draw_mode(webapp::Window* w) {
    return run_script(w->view(),
                      "return document.querySelector('[data-testid=editor-stage]')?.getAttribute('data-draw-mode') ?? "
                      "null");
  }
};

constexpr const char* last_shape = "p.slides[0].shapes[p.slides[0].shapes.length - 1]";

TEST_F(ShapeLibrary, EnterInsertsTheRectangleAndAClickArmsATool) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const int before = std::stoi(engine(main, "p.slides[0].shapes.length"));
  // A first click beside the slide gives the window the keyboard.
  const auto beside = point_of(main, "[data-testid=canvas-area]", 3);
  ASSERT_TRUE(beside);
  click_at(*beside);
  run_for(300ms);

  // Every preset's icon is an outline; the library opened with the keyboard in its first gallery.
  ASSERT_TRUE(open_shapes(main));
  EXPECT_EQ(run_script(main->view(), "return !!document.activeElement?.closest('[data-testid=shape-library]')"),
            "true");
  EXPECT_EQ(run_script(main->view(),
                       "return [...document.querySelectorAll('[data-testid=shape-library] [data-shape-icon]')]"
                       ".filter(i => !i.querySelector('path[d^=M]')).map(i => i.dataset.shapeIcon)"),
            "[]");

  // Enter on the rectangle: one 914400 EMU square in the middle of the slide.
  run_script(main->view(),
             "document.querySelector('[data-testid=shape-library] button[aria-label=\"Rectangle\"]').focus(); return "
             "null");
  pointer->key("Return");
  ASSERT_TRUE(engine_becomes(main, "p.slides[0].shapes.length", std::to_string(before + 1)))
      << engine(main, "p.slides[0].shapes.length");
  EXPECT_EQ(engine(main, std::string("JSON.stringify([") + last_shape + ".kind.value.geometry, " + last_shape +
                             ".transform.w, " + last_shape + ".transform.h, " + last_shape +
                             ".transform.x * 2 + 914400 - p.slideSize.width, " + last_shape +
                             ".transform.y * 2 + 914400 - p.slideSize.height])"),
            "\"[\\\"rect\\\",914400,914400,0,0]\"");
  EXPECT_EQ(run_script(main->view(), "return !!document.querySelector('[data-testid=shape-library]')"), "false");

  // A click on the oval arms its tool and sends nothing; a click on the stage then places it.
  ASSERT_TRUE(open_shapes(main));
  const auto oval = point_of(main, "[data-testid=shape-library] button[aria-label=\"Oval\"]");
  ASSERT_TRUE(oval);
  click_at(*oval);
  ASSERT_TRUE(run_until([&] { return draw_mode(main) == "\"ellipse\""; }, 10s)) << draw_mode(main);
  EXPECT_EQ(engine(main, "p.slides[0].shapes.length"), std::to_string(before + 1));
  // The stage takes the press once its drawing surface is drawn in its hit graph.
  const std::string surface_hit =
      "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]'));"
      " if (!s) return null; return s.getIntersection({x: s.width() * 3 / 4, y: s.height() * 3 / 4})?.name() ?? null";
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), surface_hit) == "\"draw-surface\""; }, 10s));
  const auto stage = gui_test::root_point(
      main->view(), run_script(main->view(),
                               "const r = document.querySelector('[data-testid=editor-stage]').getBoundingClientRect();"
                               " return [Math.round(r.left + r.width * 3 / 4), Math.round(r.top + r.height * 3 / 4)]"));
  ASSERT_TRUE(stage);
  click_at(*stage);
  ASSERT_TRUE(engine_becomes(main, "p.slides[0].shapes.length", std::to_string(before + 2)));
  EXPECT_EQ(engine(main, std::string(last_shape) + ".kind.value.geometry"), "\"ellipse\"");
  EXPECT_TRUE(run_until([&] { return draw_mode(main) == "null"; }, 10s)) << draw_mode(main);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
