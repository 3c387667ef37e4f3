// The assistant pane in the editor's own window: Mod+Shift+A and the Home tab's button toggle it,
// the status-bar badge tells its state, and while it is off the pane says so and sends nothing.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

constexpr const char* press_toggle_key =
    "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'A', code: 'KeyA', ctrlKey: true, shiftKey: true, "
    "bubbles: true, cancelable: true})); return true";
constexpr const char* pane_open = "return document.querySelector('[data-testid=ai-pane]') !== null";

TEST_F(RealPage, TheAssistantPaneOpensWithItsKeyAndItsButtonAndSaysWhenItIsOff) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "ai-status"), "\"Assistant off\"");
  EXPECT_EQ(run_script(main->view(), pane_open), "false");

  run_script(main->view(), press_toggle_key);
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "true"; }, 10s));
  EXPECT_NE(text_of(main, "ai-off").find("The AI assistant is off."), std::string::npos) << text_of(main, "ai-off");
  EXPECT_EQ(text_of(main, "ai-context"), "\"Context: slide 1 of 2\"");
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=ai-prompt]').disabled"), "true");
  EXPECT_EQ(run_script(main->view(),
                       "const b = [...document.querySelectorAll('[data-testid=ribbon] button')]"
                       ".find(e => e.textContent === 'Assistant'); return b ? b.getAttribute('aria-pressed') : null"),
            "\"true\"");

  run_script(main->view(),
             "[...document.querySelectorAll('[data-testid=ribbon] button')].find(e => e.textContent === "
             "'Assistant').click(); return true");
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "false"; }, 10s));
}

}  // namespace
