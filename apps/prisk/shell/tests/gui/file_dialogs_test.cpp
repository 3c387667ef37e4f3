// Files in the real window: what a failed open or save tells the user, where the save and export
// dialogs start, Save As asking once, and which files the recent list takes in.
#include <chrono>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "page_driver.hpp"
#include "prisk_desktop/file_work.hpp"
#include "prisk_shell/file_commands.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

// Answers each dialog with the next scripted answer (none once they run out: the user cancelled)
// and keeps what it was asked; asked from the shell's workers.
struct ScriptedDialogs : app_prisk_lib::DialogService {
  // ask, count and last take this lock, since ask runs on a worker while the test's thread polls
  // the count.
  std::mutex lock;
  std::deque<std::filesystem::path> answers;
  std::vector<app_prisk_lib::DialogRequest> asked;
  std::optional<app_prisk_lib::DialogAnswer> ask(const app_prisk_lib::DialogRequest& request) override {
    std::lock_guard held(lock);
    // The request is kept before the answers are looked at, so a dialog that ends as cancelled is
    // counted too.
    asked.push_back(request);
    if (answers.empty()) return std::nullopt;
    app_prisk_lib::DialogAnswer answer{answers.front()};
    answers.pop_front();
    return answer;
  }
  std::size_t count() {
    std::lock_guard held(lock);
    return asked.size();
  }
  // Returns a copy made under the lock, so a later ask cannot change it in the caller's hands. At
  // least one request must have been kept; next_dialog makes sure of that by waiting on count
  // first.
  app_prisk_lib::DialogRequest last() {
    std::lock_guard held(lock);
    return asked.back();
  }
};

class FileDialogs : public gui_test::RealPage {
 protected:
  // Both pointers share one object: a test queues answers and reads requests through `scripted`,
  // while the dialogs are asked through `dialogs`.
  FileDialogs() : scripted(std::make_shared<ScriptedDialogs>()) { dialogs = scripted; }
  std::shared_ptr<ScriptedDialogs> scripted;

  // The key is pasted into a single-quoted script string, so it must hold no quote or backslash.
  // The event is dispatched inside the page and does not pass through the desktop's keyboard.
  static void press_keys(webapp::Window* w, std::string_view key, bool ctrl) {
    run_script(w->view(), "window.dispatchEvent(new KeyboardEvent('keydown', {key: '" + std::string(key) +
                              "', ctrlKey: " + (ctrl ? "true" : "false") +
                              ", bubbles: true, cancelable: true})); return null");
  }
  // The paths of the shell's recent list, as the page reads it.
  static std::string recent_paths(webapp::Window* w) {
    return run_script(w->view(), "return (await __velkora.invoke('recent_list')).map(e => e.path)");
  }
  // Waits for the next dialog after `before` and answers what it was asked, or none.
  std::optional<app_prisk_lib::DialogRequest> next_dialog(std::size_t before) {
    // `before` has to be read ahead of the action that opens the dialog. With one dialog already
    // kept, before is 1 and the wait ends when the count reaches 2; an older request therefore
    // cannot pass for the new one.
    if (!run_until([&] { return scripted->count() > before; }, 20s)) return std::nullopt;
    return scripted->last();
  }
};

// The path as it stands in the page's JSON, for comparing with recent_paths; it holds for paths
// without characters that JSON escapes.
std::string quoted(const std::filesystem::path& p) { return "\"" + p.string() + "\""; }

TEST_F(FileDialogs, AFileThatCannotBeOpenedStaysOutOfTheRecentList) {
  const std::string deck = [] {
    std::ifstream in(std::filesystem::path(PRISK_CORPUS) / "pptx" / "tbl-cell.pptx", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // A .pptx is a zip archive with its directory at the end, so the first third still begins like a
  // deck but has lost the directory needed to read it.
  const std::filesystem::path truncated = put("truncated.pptx", deck.substr(0, deck.size() / 3));
  webapp::Window* main = start({truncated});
  ASSERT_TRUE(main);
  ASSERT_TRUE(run_until([&] { return toasts(main) != "[]"; }, 30s));
  EXPECT_EQ(recent_paths(main), "[]");
  // The message stays until it is dismissed, long after passing messages are gone.
  const std::string said = toasts(main);
  EXPECT_NE(said.find("“truncated.pptx” could not be opened. The file is damaged"), std::string::npos) << said;
  gui_test::run_for(7s);
  // Equality with the text read earlier also shows that no second message has joined the first.
  EXPECT_EQ(toasts(main), said);
  run_script(main->view(),
             "document.querySelector('[data-testid=toast] button[aria-label=Dismiss]').click(); return null");
  EXPECT_TRUE(run_until([&] { return toasts(main) == "[]"; }, 5s));

  // A deck that opens joins the list (handed over, it opens in the window that holds nothing).
  const std::filesystem::path good = corpus_deck("tbl-cell.pptx", "good.pptx");
  shell->offer({good});
  ASSERT_TRUE(title_becomes(main, "good.pptx – Velkora Prisk")) << title(main);
  // The whole list is compared, so this also shows that the truncated deck has not slipped in
  // since. It is polled because the list may change a little after the title.
  EXPECT_TRUE(run_until([&] { return recent_paths(main) == "[" + quoted(good) + "]"; }, 10s)) << recent_paths(main);
}

TEST_F(FileDialogs, AFileOpenedThatIsNoPresentationIsRefusedInTheWindowItWasChosenFrom) {
  struct Case {
    const char* name;
    const char* bytes;
  };
  // Plain text under a foreign extension, the same text under the right one, and a file of no
  // bytes: all three must end in the same message.
  const Case cases[] = {
      {"notes.txt", "These are my notes, not slides.\n"},
      {"notes.pptx", "These are my notes, not slides.\n"},
      {"empty.pptx", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework sets the fixture up once per test, so each case renews it by hand, and
    // the framework's own TearDown ends the last one. `scripted` is made in the constructor and
    // lives through all the cases, which is why `before` is read afresh in each.
    TearDown();
    SetUp();
    const std::filesystem::path deck = corpus_deck("tbl-cell.pptx");
    webapp::Window* main = start({deck});
    ASSERT_TRUE(main);
    ASSERT_TRUE(title_becomes(main, "tbl-cell.pptx – Velkora Prisk")) << title(main);
    ASSERT_TRUE(slide_is_drawn(main));
    // Queued ahead of Ctrl+O, because ask treats an empty queue as a cancelled dialog.
    scripted->answers.push_back(put(c.name, c.bytes));
    const std::size_t before = scripted->count();
    press_keys(main, "o", true);
    ASSERT_TRUE(next_dialog(before));
    const std::string said = std::string("[\"“") + c.name +
                             "” could not be opened. The file is damaged or is not a PowerPoint presentation.\"]";
    EXPECT_TRUE(run_until([&] { return toasts(main) == said; }, 20s)) << toasts(main);
    // The checks below look for something that must not happen and would pass at once; the pause
    // gives a wrongly opened window time to appear.
    gui_test::run_for(1s);
    // No window of its own was opened to say so, and the deck stays as it was.
    EXPECT_EQ(shell->app().labels(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(title(main), "tbl-cell.pptx – Velkora Prisk");
    EXPECT_EQ(shell->docs().get("main")->binding.current(), deck);
    EXPECT_EQ(recent_paths(main), "[" + quoted(deck) + "]");
  }
}

TEST_F(FileDialogs, ARecentFileThatIsGoneSaysWhichAndWhyAndLeavesTheList) {
  const std::filesystem::path gone = dir / "gone.pptx";
  // The list is written before the shell starts. The stream is a temporary, so the file is flushed
  // and closed at the end of this statement.
  std::ofstream(dir / "recent.json") << R"([{"name":"gone.pptx","path":")" << gone.string()
                                     << R"(","blobId":null,"openedAt":1700000000000}])";
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(slide_is_drawn(main));
  run_script(main->view(),
             "window.dispatchEvent(new CustomEvent('velkora:open-backstage', {detail: 'home', cancelable: true}));"
             " return null");
  // The entry is clicked in the same script call that finds it, and that call's true ends the
  // polling, so it is clicked once.
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(main->view(),
                          "const b = document.querySelector('[data-testid=recent-entry]');"
                          " if (!b) return false; b.click(); return true") == "true";
      },
      10s));
  ASSERT_TRUE(run_until([&] { return toasts(main) != "[]"; }, 10s));
  EXPECT_EQ(toasts(main), R"(["“gone.pptx” could not be opened. The file or its folder no longer exists."])");
  // The element's text runs together without a space: the label “Details”, then the system's
  // error.
  EXPECT_EQ(text_of(main, "toast-details"), R"("Detailsi/o error: No such file or directory")");
  EXPECT_TRUE(run_until([&] { return recent_paths(main) == "[]"; }, 5s)) << recent_paths(main);
}

TEST_F(FileDialogs, AFailedSaveSaysWhichFileAndWhyStaysModifiedAndOffersSaveAs) {
  // The deck gets a subfolder of its own, so that it can be removed while `dir` stays for the
  // later Save As.
  std::filesystem::create_directory(dir / "gone");
  const std::filesystem::path deck = corpus_deck("shp-picture.pptx", "gone/talk.pptx");
  webapp::Window* main = start({deck});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "talk.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // Gives the deck a change that is not in its file, which the failed save must keep.
  ASSERT_TRUE(delete_every_shape(main, "main", "talk.pptx"));
  // The deck's folder goes away (an unplugged drive, a folder removed meanwhile): Ctrl+S cannot write.
  std::filesystem::remove_all(dir / "gone");
  press_keys(main, "s", true);
  ASSERT_TRUE(run_until([&] { return toasts(main) != "[]"; }, 20s));
  const std::string said =
      R"(["“talk.pptx” could not be saved. The file or its folder no longer exists. The changes are still in this window."])";
  EXPECT_EQ(toasts(main), said);
  EXPECT_EQ(text_of(main, "toast-details"), R"("Detailsi/o error: No such file or directory")");
  EXPECT_EQ(text_of(main, "dirty"), R"("Modified")");
  gui_test::run_for(7s);
  EXPECT_EQ(toasts(main), said);

  // Its Save As writes the changes elsewhere, asked once in the desktop's dialog.
  const std::filesystem::path elsewhere = dir / "talk.pptx";
  scripted->answers.push_back(elsewhere);
  const std::size_t before = scripted->count();
  run_script(main->view(), "document.querySelector('[data-testid=toast-save-as]').click(); return null");
  const auto asked = next_dialog(before);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->file_name, "talk.pptx");
  // The file name is the same as before, so what this waits for is the loss of the “• ” that marks
  // a modified deck.
  ASSERT_TRUE(title_becomes(main, "talk.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "dirty"), R"("Saved")");
  EXPECT_EQ(toasts(main), "[]");
  EXPECT_TRUE(std::filesystem::file_size(elsewhere) > 0);
}

TEST_F(FileDialogs, SaveAsAsksForTheNameOnceInTheDesktopsDialog) {
  const std::filesystem::path deck = corpus_deck("tbl-cell.pptx", "talk.pptx");
  webapp::Window* main = start({deck});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "talk.pptx – Velkora Prisk")) << title(main);
  const std::filesystem::path copy = dir / "copy.pptx";
  scripted->answers.push_back(copy);
  const std::size_t before = scripted->count();
  // Dispatched by hand because press_keys has no shift; with shift held the key's value is the
  // capital S.
  run_script(main->view(),
             "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'S', ctrlKey: true, shiftKey: true,"
             " bubbles: true, cancelable: true})); return null");
  const auto asked = next_dialog(before);
  ASSERT_TRUE(asked) << "the desktop's dialog was not asked; the page shows " << dialog_heading(main);
  EXPECT_EQ(asked->kind, app_prisk_lib::DialogKind::Save);
  EXPECT_EQ(asked->file_name, "talk.pptx");
  ASSERT_TRUE(title_becomes(main, "copy.pptx – Velkora Prisk")) << title(main);
  EXPECT_TRUE(std::filesystem::file_size(copy) > 0);
  // Nothing else asked: no dialog of the page's own, no second desktop dialog.
  EXPECT_EQ(dialog_heading(main), "null");
  // Checked after the title has changed, when the save is through, so a second request made on the
  // way would be counted.
  EXPECT_EQ(scripted->count(), before + 1);
}

TEST_F(FileDialogs, ExportAndSaveDialogsStartInTheDecksFolderElseInTheDocumentsFolder) {
  const std::optional<std::filesystem::path> documents = app_prisk_lib::documents_folder();
  // Without this, an empty result could match an equally empty folder in the comparisons below.
  ASSERT_TRUE(documents);
  std::filesystem::create_directory(dir / "decks");
  const std::filesystem::path deck = corpus_deck("tbl-cell.pptx", "decks/talk.pptx");
  webapp::Window* main = start({deck});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "talk.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  // File › Export PDF of a deck from a file: its folder.
  auto export_pdf = [&](webapp::Window* w) {
    run_script(w->view(),
               "window.dispatchEvent(new CustomEvent('velkora:open-backstage', {detail: 'home', cancelable: true}));"
               " return null");
    // The button may be missing or still disabled just after the backstage opens, so the script
    // answers false until it can click. The result tells the caller whether the click happened.
    return run_until(
        [&] {
          return run_script(w->view(),
                            "const b = document.querySelector('[data-testid=backstage-exportPdf]');"
                            " if (!b || b.disabled) return false; b.click(); return true") == "true";
        },
        10s);
  };
  // No answers are queued in this test: each dialog ends as cancelled, and what counts is the
  // request it was asked with.
  std::size_t before = scripted->count();
  ASSERT_TRUE(export_pdf(main));
  auto asked = next_dialog(before);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->extension, "pdf");
  EXPECT_EQ(asked->folder, dir / "decks");

  // A recovered deck has no file: Ctrl+S asks where, starting in the documents folder, and so does
  // its PDF export. The snapshot is one a crashed window left behind.
  const std::string json = run_script(
      main->view(),
      "const r = JSON.parse(await __velkora.invoke('dispatch', {request: JSON.stringify({type: 'recoverySnapshot'})}));"
      " return r.ok.json");
  // The snapshot is itself JSON text, and run_script returns it encoded once more, so it starts
  // with a quote and a brace. In that form it can be pasted below as the value of "json" with its
  // escapes intact.
  ASSERT_TRUE(json.starts_with("\"{")) << json.substr(0, 80);
  std::ofstream(dir / "recovery-crashed.json")
      << R"({"id":"crashed","name":"Lost talk.pptx","savedAt":)"
      << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
             .count()
      << R"(,"revision":3,"json":)" << json << "}";
  // The snapshot file must be in place by now, as the new window is expected to offer it in its
  // recovery banner.
  run_script(main->view(), "await __velkora.invoke('window_new'); return null");
  webapp::Window* second = window("doc-1");
  ASSERT_TRUE(second);
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(second->view(),
                          "const b = document.querySelector('[data-testid=recovery-banner] button');"
                          " if (!b) return false; b.click(); return true") == "true";
      },
      20s));
  // The mark shows that the recovered deck counts as modified from the start.
  ASSERT_TRUE(title_becomes(second, "• Lost talk.pptx – Velkora Prisk")) << title(second);
  // Read again, since the PDF request is already in the count; with the old value next_dialog
  // would return that request at once.
  before = scripted->count();
  press_keys(second, "s", true);
  asked = next_dialog(before);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->extension, "pptx");
  EXPECT_EQ(asked->folder, documents);
  before = scripted->count();
  ASSERT_TRUE(export_pdf(second));
  asked = next_dialog(before);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->folder, documents);
}

}  // namespace
