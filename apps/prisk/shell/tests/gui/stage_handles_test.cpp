// The stage's editing handles, menus and drawing tools in the editor's own window, with the real
// pointer: a rounded rectangle's adjust handle dragged as one edit, the shape's context menu
// leading into point editing, and a text box drawn with the Insert tab's tool.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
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

class StageHandles : public gui_test::StagePage {
 protected:
  // The root position of the window point a script answers as "[x, y]", or nothing.
  static std::optional<std::pair<int, int>> root_point(webapp::Window* w, const std::string& script) {
    return gui_test::root_point(w->view(), run_script(w->view(), script));
  }

  // The root position of the first visible canvas node matching the selector: its position, or
  // with `centre` the middle of its box once a press there hits it.
  static std::optional<std::pair<int, int>> node(webapp::Window* w, const std::string& selector, bool centre = false) {
    return root_point(w,
                      "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]')); "
                      "const n = s?.find('" +
                          selector +
                          "').find((n) => n.isVisible()); if (!n) return null;"
                          " const c = s.container().getBoundingClientRect();"
                          " const r = n.getClientRect(); const p = " +
                          (centre ? "{x: r.x + r.width / 2, y: r.y + r.height / 2}" : "n.getAbsolutePosition()") +
                          "; if (" + (centre ? "true" : "false") +
                          ") { const hit = s.getIntersection(p); if (!hit || !n.isAncestorOf(hit)) return null; }"
                          " return [Math.round(c.left + p.x), Math.round(c.top + p.y)]");
  }

  static std::string count(webapp::Window* w, const std::string& selector) {
    return run_script(
        w->view(),
        "return String(window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]'))?.find('" +
            selector + "').filter((n) => n.isVisible()).length ?? 0)");
  }

  static std::string stage_attr(webapp::Window* w, const std::string& name) {
    return run_script(
        w->view(), "return document.querySelector('[data-testid=editor-stage]')?.getAttribute('" + name + "') ?? null");
  }

  // Moves the pointer onto the node's middle until it stays put there (the canvas has settled).
  std::optional<std::pair<int, int>> settle_on(webapp::Window* w, const std::string& selector) {
    std::optional<std::pair<int, int>> at;
    const bool settled = run_until(
        [&] {
          const auto now = node(w, selector, true);
          if (now) pointer->move(now->first, now->second);
          run_for(1s);
          at = node(w, selector, true);
          return at && now == at;
        },
        20s);
    return settled ? at : std::nullopt;
  }

  // The root position of the middle of the first element matching the selector whose text is `text`.
  static std::optional<std::pair<int, int>> element(webapp::Window* w, const std::string& selector,
                                                    const std::string& text) {
    return root_point(w, "const e = [...document.querySelectorAll('" + selector +
                             "')].find((e) => e.textContent.trim() === '" + text +
                             "'); if (!e) return null; const r = e.getBoundingClientRect();"
                             " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]");
  }

  // The window on the deck with a rounded rectangle, drawn and activated by a first click beside
  // the slide; null when it does not come.
  webapp::Window* open_deck() {
    webapp::Window* w = start({corpus_deck("shp-autoshape-props.pptx")});
    if (!w) return nullptr;
    gtk_window_move(w->gtk_window(), 0, 0);
    if (!title_becomes(w, "shp-autoshape-props.pptx – Velkora Prisk") || !slide_is_drawn(w)) return nullptr;
    const auto corner =
        root_point(w,
                   "const r = document.querySelector('[data-testid=canvas-area]')?.getBoundingClientRect();"
                   " return r ? [Math.round(r.left + 3), Math.round(r.top + 3)] : null");
    if (!corner) return nullptr;
    click(*corner);
    run_for(300ms);
    return w;
  }

  void click(std::pair<int, int> at, unsigned button = 1) {
    pointer->move(at.first, at.second);
    run_for(100ms);
    pointer->press(button);
    pointer->release(button);
  }
};

TEST_F(StageHandles, AnAdjustHandleDraggedIsOneEditAndTheShapeMenuOpensPointEditing) {
  webapp::Window* main = open_deck();
  ASSERT_TRUE(main);

  const auto shape = settle_on(main, ".shape");
  ASSERT_TRUE(shape);
  click(*shape);
  ASSERT_TRUE(run_until([&] { return stage_attr(main, "data-selection-count") == "\"1\""; }, 10s));
  ASSERT_TRUE(run_until([&] { return count(main, ".adjust-handle") == "\"1\""; }, 10s))
      << count(main, ".adjust-handle");

  // The corner handle dragged 40 screen pixels along the top edge: one edit, the handle on its new place.
  const auto handle = node(main, ".adjust-handle");
  ASSERT_TRUE(handle);
  pointer->drag_on(main->view(), handle->first, handle->second, handle->first + 40, handle->second + 30);
  EXPECT_TRUE(title_becomes(main, "• shp-autoshape-props.pptx – Velkora Prisk", 10s)) << title(main);
  EXPECT_TRUE(run_until(
      [&] {
        const auto now = node(main, ".adjust-handle");
        return now && now->first > handle->first + 30 && now->second < handle->second + 5;
      },
      10s));
  EXPECT_EQ(toasts(main), "[]");

  // A right click on the shape opens its menu; Edit Points puts squares on the outline's points.
  click(*shape, 3);
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(
                   main->view(),
                   "return document.querySelector('[role=menu]')?.textContent.includes('Edit Points') ?? false") ==
               "true";
      },
      10s));
  run_script(main->view(),
             "[...document.querySelectorAll('[role=menuitem]')].find((b) => b.textContent === 'Edit Points')?.click(); "
             "return true");
  EXPECT_TRUE(run_until([&] { return count(main, ".edit-point") == "\"8\""; }, 10s)) << count(main, ".edit-point");
  EXPECT_EQ(count(main, ".adjust-handle"), "\"0\"");
}

TEST_F(StageHandles, TheTextBoxToolDrawsATextBoxThatTakesItsTextAndDisarms) {
  webapp::Window* main = open_deck();
  ASSERT_TRUE(main);
  ASSERT_TRUE(settle_on(main, ".shape"));

  const auto tab = element(main, "[role=tab]", "Insert");
  ASSERT_TRUE(tab);
  click(*tab);
  std::optional<std::pair<int, int>> button;
  ASSERT_TRUE(run_until([&] { return (button = element(main, "button", "Text box")).has_value(); }, 10s));
  click(*button);
  ASSERT_TRUE(run_until([&] { return stage_attr(main, "data-draw-mode") == "\"textBox\""; }, 10s))
      << stage_attr(main, "data-draw-mode");

  // Dragged across the stage's top left, beside the rounded rectangle.
  const auto from =
      root_point(main,
                 "const r = document.querySelector('[data-testid=editor-stage]')?.getBoundingClientRect();"
                 " return r ? [Math.round(r.left + 20), Math.round(r.top + 20)] : null");
  ASSERT_TRUE(from);
  pointer->drag_on(main->view(), from->first, from->second, from->first + 150, from->second + 40);
  EXPECT_TRUE(title_becomes(main, "• shp-autoshape-props.pptx – Velkora Prisk", 10s)) << title(main);
  EXPECT_TRUE(run_until([&] { return stage_attr(main, "data-editing") != "null"; }, 10s));
  EXPECT_EQ(stage_attr(main, "data-draw-mode"), "null");
  EXPECT_EQ(stage_attr(main, "data-selection-count"), "\"1\"");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
