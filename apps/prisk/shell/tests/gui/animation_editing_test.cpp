// Animations edited in the editor's own window: a fade added from the Animations tab shows its
// badge and its pane row, its duration is typed, the preview plays and Escape ends it, a custom
// path is drawn with the real pointer, and the Transitions tab gives the slide a fade.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "page_driver.hpp"
#include "pointer.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const all = (s) => [...document.querySelectorAll(s)];"
    "const byText = (s, text) => all(s).find(e => e.textContent === text);"
    "const count = (s) => document.querySelectorAll(s).length;";

class AnimationEditing : public gui_test::RealPage {
 protected:
  void SetUp() override {
    RealPage::SetUp();
    std::string why;
    pointer = gui_test::Pointer::open(why);
    ASSERT_TRUE(pointer) << why;
  }

  static std::string act(webapp::Window* w, std::string_view body) {
    return run_script(w->view(), std::string(helpers) + std::string(body));
  }

  static bool becomes(webapp::Window* w, std::string_view script, std::string_view wanted) {
    return run_until([&] { return act(w, script) == wanted; }, 10s);
  }

  // The root position of a window point of the page.
  static std::pair<int, int> root_of(webapp::Window* w, int x, int y) {
    GtkWidget* view = GTK_WIDGET(w->view());
    GtkWidget* top = gtk_widget_get_toplevel(view);
    int in_x = 0, in_y = 0, origin_x = 0, origin_y = 0;
    gtk_widget_translate_coordinates(view, top, 0, 0, &in_x, &in_y);
    gdk_window_get_origin(gtk_widget_get_window(top), &origin_x, &origin_y);
    return {origin_x + in_x + x, origin_y + in_y + y};
  }

  // The root position of a point of the element at fractions of its width and height.
  static std::optional<std::pair<int, int>> point_of(webapp::Window* w, const std::string& selector, double fx,
                                                     double fy) {
    const std::string at = act(w, "const r = q('" + selector + "')?.getBoundingClientRect(); if (!r) return null;" +
                                      " return [Math.round(r.left + r.width * " + std::to_string(fx) +
                                      "), Math.round(r.top + r.height * " + std::to_string(fy) + ")]");
    int x = 0, y = 0;
    if (std::sscanf(at.c_str(), "[%d,%d]", &x, &y) != 2) return std::nullopt;
    return root_of(w, x, y);
  }

  void click_at(const std::pair<int, int>& at) {
    pointer->move(at.first, at.second);
    run_for(100ms);
    pointer->press();
    pointer->release();
    run_for(200ms);
  }

  std::optional<gui_test::Pointer> pointer;
};

TEST_F(AnimationEditing, AFadeIsAddedPreviewedAndAPathDrawnThroughTheTabs) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  // The shape selected with the pointer (a first click beside the slide activates the window).
  const auto corner = point_of(main, "[data-testid=canvas-area]", 0.01, 0.01);
  ASSERT_TRUE(corner);
  click_at(*corner);
  ASSERT_TRUE(run_until(
      [&] {
        const std::string centre =
            act(main,
                "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]')); const n "
                "= s?.findOne('.shape'); if (!n) return null;"
                " const c = s.container().getBoundingClientRect(); const r = n.getClientRect();"
                " return [Math.round(c.left + r.x + r.width / 2), Math.round(c.top + r.y + r.height / 2)]");
        int x = 0, y = 0;
        if (std::sscanf(centre.c_str(), "[%d,%d]", &x, &y) != 2) return false;
        click_at(root_of(main, x, y));
        return act(main, "return q('[data-testid=editor-stage]').dataset.selectionCount") == "\"1\"";
      },
      20s));

  // Animations → Add animation → Fade: the badge and the pane's row.
  act(main, "byText('[role=tab]', 'Animations').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('button[aria-label=\"Add animation\"]') !== null", "true"));
  act(main, "q('button[aria-label=\"Add animation\"]').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=animation-gallery]') !== null", "true"));
  act(main, "q('[data-testid=animation-gallery] [aria-label=Fade]').click(); return null");
  EXPECT_TRUE(title_becomes(main, "• shp-picture.pptx – Velkora Prisk", 10s)) << title(main);
  EXPECT_TRUE(becomes(main, "return count('[data-testid=anim-badge]')", "1"));
  act(main, "q('button[aria-label=\"Animation pane\"]').click(); return null");
  EXPECT_TRUE(
      becomes(main, "return all('[data-testid=anim-row]').map(r => r.getAttribute('aria-selected'))", R"(["true"])"));

  // Made 30 s long in the Duration field, the preview plays on the stage until Escape.
  act(main,
      "const f = q('input[aria-label=\"Animation duration (s)\"]'); f.focus();"
      " Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(f, '30');"
      " f.dispatchEvent(new Event('input', {bubbles: true}));"
      " f.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true})); return null");
  EXPECT_TRUE(becomes(main, "return q('input[aria-label=\"Animation duration (s)\"]').value", "\"30\""));
  act(main, "q('button[aria-label=Preview]').click(); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=stage-preview]')?.dataset.kind ?? null", "\"animations\""));
  act(main,
      "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', code: 'Escape', bubbles: true, "
      "cancelable: true})); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=stage-preview]') === null", "true"));
  // Escape ended the preview and nothing else: the shape stays selected.
  EXPECT_EQ(act(main, "return q('[data-testid=editor-stage]').dataset.selectionCount"), "\"1\"");

  // Add animation → Custom Path, drawn with the pointer: a second row and a motion path.
  act(main, "q('button[aria-label=\"Add animation\"]').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=animation-gallery]') !== null", "true"));
  act(main, "q('[data-testid=animation-gallery] [aria-label=\"Custom Path\"]').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=custom-path-draw]') !== null", "true"));
  const auto from = point_of(main, "[data-testid=custom-path-draw]", 0.2, 0.7);
  const auto to = point_of(main, "[data-testid=custom-path-draw]", 0.5, 0.8);
  ASSERT_TRUE(from && to);
  pointer->drag_on(main->view(), from->first, from->second, to->first, to->second);
  EXPECT_TRUE(becomes(main, "return count('[data-testid=anim-row]')", "2"));
  EXPECT_TRUE(becomes(main, "return count('[data-testid=motion-path]')", "1"));
  EXPECT_EQ(act(main, "return q('[data-testid=custom-path-draw]') === null"), "true");

  // Transitions → Fade: the duration shows its 0.7 s and Preview is on.
  act(main, "byText('[role=tab]', 'Transitions').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('button[aria-label=Fade]') !== null", "true"));
  act(main, "q('button[aria-label=Fade]').click(); return null");
  EXPECT_TRUE(becomes(main, "return q('input[aria-label=\"Duration (s)\"]').value", "\"0.7\""));
  EXPECT_EQ(act(main, "return q('button[aria-label=Preview]').disabled"), "false");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
