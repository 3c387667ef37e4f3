// Speaker notes in the real window: what is typed into the notes pane becomes the current slide's
// notes in the document once the field loses the focus, and emptying the field removes them.
#include <string>
#include <string_view>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// Types the text into the notes field as the user would (the field's input events), then leaves it.
void type_notes(webapp::Window* w, std::string_view text) {
  run_script(w->view(),
             "const field = document.querySelector('[data-testid=notes-pane] textarea'); field.focus();"
             " Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(field, " +
                 std::string("\"") + std::string(text) +
                 "\"); field.dispatchEvent(new Event('input', {bubbles: true})); field.blur(); return null");
}

// The first slide's notes as the engine holds them, as JSON ("null" without notes).
std::string stored_notes(webapp::Window* w) {
  return run_script(w->view(),
                    "const reply = JSON.parse(await __velkora.invoke('dispatch',"
                    " {request: JSON.stringify({type: 'getPresentation'})}));"
                    " return reply.ok.presentation.slides[0].notes ?? null");
}

TEST_F(RealPage, NotesTypedInThePaneBecomeTheSlidesNotes) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // The View tab's Notes button opens the pane.
  run_script(
      main->view(),
      "[...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].find(t => t.textContent === 'View').click();"
      " return null");
  const std::string notes_button =
      "[...document.querySelectorAll('[data-testid=ribbon] button')].find(b => b.textContent === 'Notes')";
  // Pressed until the pane shows: a deck still settling in may redraw the window's panes once.
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(main->view(), "const b = " + notes_button +
                                            "; if (b && b.getAttribute('aria-pressed') !== 'true') b.click();"
                                            " return !!document.querySelector('[data-testid=notes-pane]')") == "true";
      },
      10s));

  type_notes(main, "Thank the team");
  EXPECT_TRUE(title_becomes(main, "• shp-picture.pptx – Velkora Prisk")) << title(main);
  EXPECT_TRUE(run_until([&] { return stored_notes(main) == R"("Thank the team")"; }, 10s)) << stored_notes(main);
  type_notes(main, "");
  EXPECT_TRUE(run_until([&] { return stored_notes(main) == "null"; }, 10s)) << stored_notes(main);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
