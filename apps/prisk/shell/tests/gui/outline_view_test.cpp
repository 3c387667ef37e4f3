// The outline view in the editor's own window, with the real pointer and keyboard: View's Outline
// View button shows the outline beside the stage, keys typed into the first slide's title go to the
// document when the outline loses the focus, and Return at the end of a title makes a new slide whose
// outline takes the typing that follows.
#include <gtk/gtk.h>

#include <string>

#include "page_driver.hpp"
#include "pointer.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::root_point;
using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using OutlineView = gui_test::StagePage;

// The texts of each slide's title placeholder, as the engine holds them.
constexpr const char* kTitles =
    "p.slides.map(s => s.shapes.filter(h => h.placeholder === 'title' ||"
    " h.placeholder === 'centeredTitle').map(h => h.kind.value.text.paragraphs.map(q => q.runs.map(r => r.text)"
    ".join('')).join('|')).join(''))";

TEST_F(OutlineView, TypedTitlesAndANewSlideReachTheDocument) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  ASSERT_EQ(engine(main, "p.slides.length"), "1");

  open_tab(main, "View");
  ASSERT_TRUE(press(main, "Outline View"));
  const std::string first_outline = "document.querySelector('[data-testid=outline-pane] [data-testid=outline-text]')";
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), "return !!" + first_outline) == "true"; }, 10s));
  // The slide view stays beside the outline.
  EXPECT_TRUE(slide_is_drawn(main));

  const auto at = root_point(main->view(), run_script(main->view(), "const r = " + first_outline +
                                                                        ".getBoundingClientRect();"
                                                                        " return [Math.round(r.left + 8),"
                                                                        " Math.round(r.top + r.height / 2)]"));
  ASSERT_TRUE(at);
  // A first press activates the window; the second puts the caret into the outline.
  pointer->move(at->first, at->second);
  pointer->press();
  pointer->release();
  run_for(600ms);
  pointer->press();
  pointer->release();
  const std::string focused = "return document.activeElement?.getAttribute('data-testid') ?? null";
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), focused) == "\"outline-text\""; }, 10s))
      << run_script(main->view(), focused);

  for (const char* key : {"h", "i"}) pointer->key(key);
  pointer->key("Return");
  // The new title commits at once: a second slide, and the caret in its outline.
  EXPECT_TRUE(engine_becomes(main, "p.slides.length", "2")) << engine(main, "p.slides.length");
  EXPECT_TRUE(run_until(
      [&] {
        return run_script(main->view(),
                          "return document.activeElement?.closest('[data-testid=outline-slide]') ==="
                          " document.querySelectorAll('[data-testid=outline-slide]')[1]") == "true";
      },
      10s));
  for (const char* key : {"n", "e", "x", "t"}) pointer->key(key);
  // Every key has reached the page before the outline is left.
  const std::string typed = "return document.activeElement?.textContent ?? null";
  EXPECT_TRUE(run_until([&] { return run_script(main->view(), typed) == "\"next\""; }, 10s))
      << run_script(main->view(), typed);
  run_script(main->view(), "document.activeElement.blur(); return null");
  EXPECT_TRUE(engine_becomes(main, kTitles, R"(["hi","next"])")) << engine(main, kTitles);
  EXPECT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk", 10s)) << title(main);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
