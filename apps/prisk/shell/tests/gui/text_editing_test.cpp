// Text editing in the editor's own window, with the real pointer and keyboard: a double click on
// the empty title of a new presentation opens the editing overlay with the title's prompt, typed
// keys replace the prompt, and Escape hands the text to the document.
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

class TextEditing : public gui_test::StagePage {
 protected:
  static std::string page_value(webapp::Window* w, const std::string& expression) {
    return run_script(w->view(), "return " + expression);
  }
};

TEST_F(TextEditing, TypedKeysReplaceThePromptAndEscapeStoresTheTitle) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // The title's place once the canvas has settled; a first press there activates the window.
  std::optional<std::pair<int, int>> at;
  ASSERT_TRUE(run_until(
      [&] {
        const auto now = first_shape(main);
        run_for(500ms);
        at = first_shape(main);
        return at && now == at;
      },
      20s));
  pointer->move(at->first, at->second);
  pointer->press();
  pointer->release();
  run_for(600ms);
  pointer->press();
  pointer->release();
  pointer->press();
  pointer->release();
  const std::string focused = "document.activeElement?.getAttribute('data-testid') ?? null";
  ASSERT_TRUE(run_until([&] { return page_value(main, focused) == "\"text-overlay\""; }, 10s))
      << page_value(main, focused);
  EXPECT_EQ(text_of(main, "text-overlay-prompt"), "\"Click to add title\"");

  for (const char* key : {"h", "i", "space", "a", "l", "l"}) pointer->key(key);
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"hi all\""; }, 10s))
      << text_of(main, "text-overlay");
  EXPECT_EQ(text_of(main, "text-overlay-prompt"), "null");

  pointer->key("Escape");
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "null"; }, 10s));
  EXPECT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk", 10s)) << title(main);
  const std::string stored =
      "JSON.parse(await __velkora.invoke('dispatch', {request: JSON.stringify({type: 'getPresentation'})}))"
      ".ok.presentation.slides[0].shapes[0].kind.value.text.paragraphs.map(p => p.runs.map(r => r.text).join(''))";
  EXPECT_EQ(page_value(main, stored), R"(["hi all"])");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
