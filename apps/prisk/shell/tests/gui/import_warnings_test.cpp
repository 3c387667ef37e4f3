// What a deck lost on opening, in the real window with the real pointer and keyboard: the status
// bar's warnings item opens the whole list, each line saying in the user's words what was lost; the
// first save over the file asks before it leaves that out of the file.
#include <gtk/gtk.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "page_driver.hpp"
#include "prisk_shell/file_commands.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::root_point;
using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Answers the host's save dialogs with the paths given, in turn, and counts what it was asked;
// asked from the shell's workers.
struct SaveAnswers : app_prisk_lib::DialogService {
  std::mutex lock;
  std::deque<std::filesystem::path> answers;
  std::size_t asked = 0;
  std::optional<app_prisk_lib::DialogAnswer> ask(const app_prisk_lib::DialogRequest&) override {
    std::lock_guard held(lock);
    ++asked;
    if (answers.empty()) return std::nullopt;
    app_prisk_lib::DialogAnswer answer{answers.front()};
    answers.pop_front();
    return answer;
  }
  std::size_t count() {
    std::lock_guard held(lock);
    return asked;
  }
};

class ImportWarnings : public gui_test::StagePage {
 protected:
  ImportWarnings() : saves(std::make_shared<SaveAnswers>()) { dialogs = saves; }
  std::shared_ptr<SaveAnswers> saves;

  // lossy.pptx: a small deck that holds two things this editor does not read, a macro project and a
  // part of a kind it does not know; both stay dropped, whatever the reader learns to keep.
  webapp::Window* opened() {
    webapp::Window* main = start({fixture_deck("lossy.pptx")});
    if (!main) return nullptr;
    gtk_window_move(main->gtk_window(), 0, 0);
    if (!title_becomes(main, "lossy.pptx – Velkora Prisk") || !slide_is_drawn(main)) return nullptr;
    return main;
  }

  // The deck changed as a user changes it: the window is given the keyboard with a click on its
  // status bar, then every shape of the slide is deleted.
  bool edited(webapp::Window* main) {
    const auto status = middle_of(main, "slide-count");
    if (!status) return false;
    pointer->move(status->first, status->second);
    pointer->press();
    pointer->release();
    return delete_every_shape(main, "main", "lossy.pptx");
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

// The question before a save over the file, with what it would leave out; "null" while none is shown.
std::string loss_question(webapp::Window* w) {
  return run_script(w->view(),
                    "const d = document.querySelector('[data-testid=save-losses]'); if (!d) return null;"
                    " return [...d.querySelectorAll('li')].map(e => e.textContent)");
}

std::string focused_text(webapp::Window* w) {
  return run_script(w->view(), "return document.activeElement?.textContent ?? null");
}

TEST_F(ImportWarnings, TheFirstSaveOverADeckThatLostSomethingAsksAndWritesOnlyWhenTold) {
  webapp::Window* main = opened();
  ASSERT_TRUE(main);
  const std::filesystem::path file = dir / "lossy.pptx";
  const std::string original = bytes_of(file);
  ASSERT_TRUE(edited(main));

  // Ctrl+S asks first, naming what the file would lose, with Save As… (which loses nothing) focused.
  pointer->control_key("s");
  const std::string losses = R"(["macros dropped","content of a kind this app does not read dropped"])";
  ASSERT_TRUE(run_until([&] { return loss_question(main) == losses; }, 10s)) << loss_question(main);
  EXPECT_EQ(focused_text(main), R"("Save As…")");
  // Escape cancels: nothing is written, the changes stay.
  pointer->key("Escape");
  ASSERT_TRUE(run_until([&] { return loss_question(main) == "null"; }, 10s));
  gui_test::run_for(500ms);
  EXPECT_EQ(bytes_of(file), original);
  EXPECT_EQ(title(main), "• lossy.pptx – Velkora Prisk");

  // Asked again; Save anyway writes over the file.
  pointer->control_key("s");
  ASSERT_TRUE(run_until([&] { return loss_question(main) == losses; }, 10s)) << loss_question(main);
  pointer->key("Tab");
  EXPECT_EQ(focused_text(main), R"("Save anyway")");
  pointer->key("Return");
  ASSERT_TRUE(title_becomes(main, "lossy.pptx – Velkora Prisk")) << title(main);
  EXPECT_NE(bytes_of(file), original);

  // Once chosen, later saves do not ask.
  ASSERT_TRUE(press(main, "New slide"));
  ASSERT_TRUE(title_becomes(main, "• lossy.pptx – Velkora Prisk")) << title(main);
  const std::string first_save = bytes_of(file);
  pointer->control_key("s");
  ASSERT_TRUE(title_becomes(main, "lossy.pptx – Velkora Prisk")) << title(main) << loss_question(main);
  EXPECT_EQ(loss_question(main), "null");
  EXPECT_NE(bytes_of(file), first_save);
  EXPECT_EQ(saves->count(), 0u);
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(ImportWarnings, SaveAsFromTheQuestionWritesACopyAndLeavesTheFileWhole) {
  const std::filesystem::path copy = dir / "copy.pptx";
  saves->answers.push_back(copy);
  webapp::Window* main = opened();
  ASSERT_TRUE(main);
  const std::filesystem::path file = dir / "lossy.pptx";
  const std::string original = bytes_of(file);
  ASSERT_TRUE(edited(main));

  pointer->control_key("s");
  ASSERT_TRUE(run_until([&] { return loss_question(main) != "null"; }, 10s));
  // Enter takes the default, Save As…: the copy is written, the opened file stays as it was.
  pointer->key("Return");
  ASSERT_TRUE(title_becomes(main, "copy.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(saves->count(), 1u);
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(bytes_of(file), original);

  // Saving the copy again asks nothing.
  ASSERT_TRUE(press(main, "New slide"));
  ASSERT_TRUE(title_becomes(main, "• copy.pptx – Velkora Prisk")) << title(main);
  const std::string first_copy = bytes_of(copy);
  pointer->control_key("s");
  ASSERT_TRUE(title_becomes(main, "copy.pptx – Velkora Prisk")) << title(main) << loss_question(main);
  EXPECT_EQ(loss_question(main), "null");
  EXPECT_NE(bytes_of(copy), first_copy);
  EXPECT_EQ(bytes_of(file), original);
  EXPECT_EQ(saves->count(), 1u);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
