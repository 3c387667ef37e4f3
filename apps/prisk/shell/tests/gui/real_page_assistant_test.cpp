// The assistant pane in the editor's own window: Mod+Shift+A and the Home tab's button toggle it,
// the status-bar badge tells its state, and while it is off the pane says so and sends nothing.
// The Options dialog opens from the backstage and from the pane, and its AI page turns it on.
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

// Sets a React-controlled select or check box the way the user's choice would.
constexpr const char* choose_fn =
    "const choose = (el, value) => {"
    "  const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;"
    "  if (el.type === 'checkbox') { el.click(); return; }"
    "  Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, value);"
    "  el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? 'change' : 'input', {bubbles: true}));"
    "};";

TEST_F(RealPage, TheOptionsDialogOpensFromTheBackstageAndTurnsTheAssistantOn) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "ai-status"), "\"Assistant off\"");

  run_script(main->view(), "document.querySelector('[data-testid=ribbon-file]').click(); return true");
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(main->view(), "return document.querySelector('[data-testid=backstage-options]') !== null") ==
               "true";
      },
      10s));
  run_script(main->view(), "document.querySelector('[data-testid=backstage-options]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "\"Options\""; }, 10s)) << dialog_heading(main);
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=backstage]') === null"), "true");
  EXPECT_EQ(
      run_script(main->view(),
                 "const k = document.querySelector('[data-testid=ai-key]'); return k.type + ' ' + k.value.length"),
      "\"password 0\"");

  // A local model server needs no key: turned on with it, the assistant is ready.
  run_script(main->view(), std::string(choose_fn) +
                               "choose(document.querySelector('[data-testid=ai-enabled]'));"
                               "choose(document.querySelector('[data-testid=ai-provider]'), 'openai'); return true");
  run_script(main->view(),
             std::string(choose_fn) +
                 "choose(document.querySelector('[data-testid=ai-base-url]'), 'http://localhost:11434/v1');"
                 "return true");
  EXPECT_EQ(text_of(main, "ai-contacts"),
            "\"This app will contact http://localhost:11434 directly when you use an AI action or press Test.\"");
  run_script(main->view(), "document.querySelector('[data-testid=ai-save]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "null"; }, 10s)) << dialog_heading(main);
  ASSERT_TRUE(run_until([&] { return text_of(main, "ai-status") == "\"Assistant\""; }, 10s))
      << text_of(main, "ai-status");

  // The pane's settings button opens the dialog again, on what was saved.
  run_script(main->view(), press_toggle_key);
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "true"; }, 10s));
  run_script(main->view(),
             "document.querySelector('[data-testid=ai-pane] button[aria-label=\"AI settings\"]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "\"Options\""; }, 10s)) << dialog_heading(main);
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=ai-base-url]').value"),
            "\"http://localhost:11434/v1\"");
}

}  // namespace
