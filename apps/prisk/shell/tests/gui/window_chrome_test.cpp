// The window chrome in the editor's own window, with the real pointer and keyboard: the help menu
// and the list of shortcuts, and in a narrow window the bottom sheet that follows its handle.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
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

class WindowChrome : public gui_test::RealPage {
 protected:
  void SetUp() override {
    RealPage::SetUp();
    std::string why;
    pointer = gui_test::Pointer::open(why);
    ASSERT_TRUE(pointer) << why;
  }

  // "main" at the top-left corner with its page `width` CSS pixels wide, once its page runs.
  webapp::Window* main_window(int width) {
    webapp::Window* w = start();
    if (!w) return nullptr;
    gtk_window_move(w->gtk_window(), 0, 0);
    gtk_window_resize(w->gtk_window(), width, 700);
    run_until([&] { return inner_width(w) == width; }, 3s);
    // Whatever the window draws around its view is added once.
    if (const int inner = inner_width(w); inner != width && inner > 0) {
      int outer = 0, height = 0;
      gtk_window_get_size(w->gtk_window(), &outer, &height);
      gtk_window_resize(w->gtk_window(), outer + width - inner, 700);
      run_until([&] { return inner_width(w) == width; }, 3s);
    }
    run_for(300ms);
    return inner_width(w) == width ? w : nullptr;
  }

  static int inner_width(webapp::Window* w) { return std::atoi(run_script(w->view(), "return innerWidth").c_str()); }

  static bool shown(webapp::Window* w, const std::string& selector) {
    return run_script(w->view(), "return document.querySelector('" + selector + "') !== null") == "true";
  }

  // The root position of the centre of the first element matching `selector`.
  static std::optional<std::pair<int, int>> centre_of(webapp::Window* w, const std::string& selector) {
    const std::string at =
        run_script(w->view(), "const e = document.querySelector('" + selector +
                                  "'); if (!e) return null; const r = e.getBoundingClientRect();"
                                  " return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]");
    return gui_test::root_point(w->view(), at);
  }

  bool click(webapp::Window* w, const std::string& selector) {
    const auto at = centre_of(w, selector);
    if (!at) return false;
    pointer->move(at->first, at->second);
    run_for(100ms);
    pointer->press();
    pointer->release();
    run_for(200ms);
    return true;
  }

  std::optional<gui_test::Pointer> pointer;
};

TEST_F(WindowChrome, AtNineHundredPixelsTheHelpMenuDropsDownAndCtrlSlashListsTheShortcuts) {
  webapp::Window* main = main_window(900);
  ASSERT_TRUE(main);
  ASSERT_TRUE(click(main, "[data-testid=help-menu]"));
  ASSERT_TRUE(run_until([&] { return shown(main, "[role=menu][aria-label=Help]"); }, 5s));
  EXPECT_FALSE(shown(main, "[data-testid=help-sheet]"));
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[role=menuitem]').textContent"),
            "\"Keyboard shortcutsCtrl+/\"");

  ASSERT_TRUE(click(main, "[role=menuitem]"));
  ASSERT_TRUE(run_until([&] { return shown(main, "[data-testid=shortcut-help]"); }, 5s));
  EXPECT_FALSE(shown(main, "[role=menu]"));
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[role=dialog]').getAttribute('aria-modal')"),
            "\"true\"");
  ASSERT_TRUE(click(main, "[role=dialog] .justify-end button"));
  ASSERT_TRUE(run_until([&] { return !shown(main, "[role=dialog]"); }, 5s));
  // The focus went back to the help button, and the key opens the list again.
  EXPECT_EQ(run_script(main->view(), "return document.activeElement.dataset.testid"), "\"help-menu\"");
  pointer->control_key("slash");
  EXPECT_TRUE(run_until([&] { return shown(main, "[data-testid=shortcut-help]"); }, 5s));
}

TEST_F(WindowChrome, AtEightNinetyNinePixelsMenuAndDialogAreSheetsThatTheirHandleCloses) {
  webapp::Window* main = main_window(899);
  ASSERT_TRUE(main);
  // Releases on the handle, counted by the page: a loaded machine delivers them late.
  run_script(
      main->view(),
      "window.__handleUps = 0; document.addEventListener('pointerup', e =>"
      " { if (e.target.closest && e.target.closest('[data-sheet-handle]')) window.__handleUps += 1 }, true); return 0");
  int ups = 0;
  const auto released = [&] {
    ++ups;
    const bool seen =
        run_until([&] { return run_script(main->view(), "return __handleUps") == std::to_string(ups); }, 10s);
    run_for(300ms);
    return seen;
  };
  // The help menu is a sheet here; the list of shortcuts, taller, leaves room below its handle.
  ASSERT_TRUE(click(main, "[data-testid=help-menu]"));
  ASSERT_TRUE(run_until([&] { return shown(main, "[data-testid=help-sheet] [role=menu]"); }, 10s));
  ASSERT_TRUE(click(main, "[data-testid=help-sheet] [role=menuitem]"));
  ASSERT_TRUE(run_until([&] { return shown(main, "[data-testid=dialog-sheet] [data-testid=shortcut-help]"); }, 10s));
  const auto handle_drag = [&](int distance) {
    const auto at = centre_of(main, "[data-testid=sheet-handle]");
    if (!at) return false;
    pointer->drag(at->first, at->second, at->first, at->second + distance);
    return released();
  };
  const auto sheet = [&] { return shown(main, "[data-testid=dialog-sheet]"); };

  ASSERT_TRUE(handle_drag(79));
  EXPECT_TRUE(sheet()) << "a drag of 79 px closed the sheet";
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=dialog-sheet]').style.transform"),
            "\"\"");
  ASSERT_TRUE(handle_drag(80));
  EXPECT_TRUE(run_until([&] { return !sheet(); }, 5s)) << "a drag of 80 px left it open";

  // A click on the page gives the window the keyboard again, which the drag took away.
  ASSERT_TRUE(click(main, "[data-testid=canvas-area]"));
  pointer->control_key("slash");
  ASSERT_TRUE(run_until(sheet, 10s));
  ASSERT_TRUE(click(main, "[data-testid=sheet-handle]"));
  ASSERT_TRUE(released());
  EXPECT_TRUE(run_until([&] { return !sheet(); }, 5s)) << "a tap left it open";
}

}  // namespace
