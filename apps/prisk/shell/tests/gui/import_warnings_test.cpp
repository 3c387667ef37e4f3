// What a deck lost on opening, in the real window with the real pointer and keyboard: the status
// bar's warnings item opens the whole list, each line saying in the user's words what was lost.
#include <gtk/gtk.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "page_driver.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::root_point;
using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class ImportWarnings : public gui_test::StagePage {
 protected:
  // lossy.pptx: a small deck that holds two things this editor does not read, a macro project and a
  // part of a kind it does not know; both stay dropped, whatever the reader learns to keep.
  webapp::Window* opened() {
    webapp::Window* main = start({fixture_deck("lossy.pptx")});
    if (!main) return nullptr;
    gtk_window_move(main->gtk_window(), 0, 0);
    if (!title_becomes(main, "lossy.pptx – Velkora Prisk") || !slide_is_drawn(main)) return nullptr;
    return main;
  }

  static std::optional<std::pair<int, int>> middle_of(webapp::Window* w, const std::string& test_id) {
    return root_point(w->view(), run_script(w->view(), "const r = document.querySelector('[data-testid=" + test_id +
                                                           "]')?.getBoundingClientRect(); if (!r) return null;"
                                                           " return [Math.round(r.left + r.width / 2),"
                                                           " Math.round(r.top + r.height / 2)]"));
  }

  // The lines of the warnings list while it is shown whole inside the window and on top where it
  // stands, as JSON; "null" otherwise.
  static std::string shown_list(webapp::Window* w) {
    return run_script(w->view(),
                      "const l = document.querySelector('[data-testid=warnings-list]'); if (!l) return null;"
                      " const r = l.getBoundingClientRect();"
                      " if (r.width === 0 || r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth)"
                      " return null;"
                      " if (!l.contains(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)))"
                      " return null;"
                      " return [...l.querySelectorAll('li')].map(e => e.textContent)");
  }
};

TEST_F(ImportWarnings, TheWarningsItemOpensTheWholeListInTheUsersWordsOnAClickAndOnEnter) {
  webapp::Window* main = opened();
  ASSERT_TRUE(main);
  const std::string lines =
      R"(["macros dropped","content of a kind this app does not read dropped",)"
      R"("built-in layouts the design lacks added: Title Slide, Title and Content, Section Header, Two Content, Comparison, Title Only, Content with Caption, Picture with Caption, Title and Vertical Text, Vertical Title and Text"])";
  ASSERT_TRUE(run_until([&] { return text_of(main, "warnings") == R"("3 warnings: macros dropped")"; }, 10s))
      << text_of(main, "warnings");

  const auto item = middle_of(main, "warnings");
  ASSERT_TRUE(item);
  // A first press activates the window, the second opens the list.
  pointer->move(item->first, item->second);
  for (int i = 0; i < 2 && shown_list(main) == "null"; ++i) {
    pointer->press();
    pointer->release();
    run_for(400ms);
  }
  ASSERT_TRUE(run_until([&] { return shown_list(main) == lines; }, 10s)) << shown_list(main);

  // Escape closes it and gives the focus back to the item; Enter there opens it again.
  pointer->key("Escape");
  ASSERT_TRUE(run_until([&] { return shown_list(main) == "null"; }, 10s)) << shown_list(main);
  EXPECT_EQ(run_script(main->view(), "return document.activeElement?.getAttribute('data-testid') ?? null"),
            R"("warnings")");
  pointer->key("Return");
  EXPECT_TRUE(run_until([&] { return shown_list(main) == lines; }, 10s)) << shown_list(main);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
