// The assembled shell under Xvfb: start-up, the command handler as the pages reach it, close
// requests held by the close guard, the quit sequence, new windows and routed launch files. The
// probe page plays the editor's page (ping, dispatch, launch documents, title, close requests).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include "app_session/launch/openable.hpp"
#include "page_driver.hpp"
#include "prisk_desktop/file_dialog.hpp"
#include "prisk_desktop/pdf.hpp"
#include "prisk_desktop/shell.hpp"
#include "prisk_shell/app_context.hpp"
#include "velkora_mobile/print_to_pdf.hpp"

namespace app_prisk_lib {
const AssetTable& test_page_assets();
}

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using app_prisk_lib::Shell;

class ShellApp : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = app_prisk_lib::build_app_context(app_prisk_lib::test_page_assets());
    ASSERT_TRUE(built) << built.error();
    ctx = std::make_unique<app_prisk_lib::AppContext>(std::move(*built));
    char tmpl[] = "/tmp/prisk-shell-app-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    app_prisk_lib::ShellSettings settings;
    settings.exit = [this](int code) { exits.push_back(code); };
    shell = std::make_unique<Shell>(*ctx, std::move(settings));
  }

  void TearDown() override {
    shell.reset();
    run_for(50ms);
    std::filesystem::remove_all(dir);
  }

  // Start-up as the program runs it: the configured window, then the setup hook.
  webapp::Window* start() {
    shell->open_configured_windows();
    shell->setup(dir);
    webapp::Window* main = shell->app().window("main");
    EXPECT_TRUE(main);
    if (main) {
      EXPECT_TRUE(started(main));
    }
    return main;
  }

  bool started(webapp::Window* w) {
    return run_until([&] { return run_script(w->view(), "return window.shellStarted === true") == "true"; });
  }

  std::string invoke(webapp::Window* w, std::string_view command, std::string_view args = "{}") {
    return run_script(w->view(), "try { return {ok: await __velkora.invoke('" + std::string(command) + "', " +
                                     std::string(args) + ")}; } catch (e) { return {err: e}; }");
  }

  bool gone(std::string_view label) {
    return run_until([&] { return shell->app().window(label) == nullptr; });
  }

  std::filesystem::path put(const std::string& name) {
    std::ofstream(dir / name) << "PK";
    return dir / name;
  }

  std::unique_ptr<app_prisk_lib::AppContext> ctx;
  std::filesystem::path dir;
  std::vector<int> exits;
  std::unique_ptr<Shell> shell;
};

TEST_F(ShellApp, ThePageOfMainReachesTheShell) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(run_script(main->view(), "return window.shellPing"), R"("Velkora Prisk 3.14159.0")");
  // The engine answered the page's new presentation; the window stays unbound and counts as empty.
  EXPECT_EQ(run_script(main->view(), R"(return window.shellDispatch.ok.startsWith('{"ok":{"type":"presentation"'))"),
            "true");
  const std::string refused = invoke(main, "dispatch", R"({request: '{"type":"nope"}'})");
  EXPECT_TRUE(refused.starts_with(R"({"ok":"{\"err\":{\"code\":)")) << refused;
  ASSERT_NE(shell->docs().get("main"), nullptr);
  EXPECT_TRUE(shell->docs().windows().front().empty);
  EXPECT_STREQ(gtk_window_get_title(main->gtk_window()), "Untitled – Velkora Prisk");

  EXPECT_EQ(invoke(main, "ping", "{x: 1}"), R"({"ok":"Velkora Prisk 3.14159.0"})");
  EXPECT_EQ(invoke(main, "Ping"), R"({"err":"Command Ping not found"})");
  EXPECT_EQ(
      invoke(main, "dispatch"),
      R"({"err":"invalid args `request` for command `dispatch`: command dispatch missing required key request"})");
  EXPECT_EQ(
      invoke(main, "set_close_guard", "{on: 'yes'}"),
      R"({"err":"invalid args `on` for command `set_close_guard`: invalid type: string \"yes\", expected a boolean"})");
  auto doc = shell->docs().get("main");
  EXPECT_TRUE(!doc || !doc->close_guard.load());
  EXPECT_EQ(invoke(main, "menu_texts", "{texts: {quit: 'Beenden'}}"), R"({"ok":null})");
  EXPECT_EQ(shell->menu().current()->quit, "Beenden");
}

TEST_F(ShellApp, RemoteStorageCommandsRunOffTheMainThreadWithTheCallersLabel) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(invoke(main, "connector_store_load"), R"({"ok":null})");
  EXPECT_EQ(invoke(main, "connector_store_save", "{json: '{\"connections\": []}'}"), R"({"ok":null})");
  EXPECT_EQ(invoke(main, "connector_store_load"), R"({"ok":"{\"connections\":[]}"})");
  EXPECT_TRUE(std::filesystem::exists(dir / "connections.json"));
  EXPECT_EQ(invoke(main, "connector_list", "{path: '/'}"), R"({"err":"missing argument \"target\""})");

  // A slide show's window reads no secret, whatever its page says of itself.
  webapp::WindowSpec audience;
  audience.label = "audience";
  auto w = shell->app().open_window(audience);
  ASSERT_TRUE(w);
  ASSERT_TRUE(run_until([&] { return run_script((*w)->view(), "return window.probeReady === true") == "true"; }));
  EXPECT_EQ(invoke(*w, "connector_secret_get", "{id: 'c1', label: 'main'}"),
            R"({"err":"Command connector_secret_get not allowed by ACL"})");
  EXPECT_EQ(invoke(*w, "connector_store_load"), R"({"ok":"{\"connections\":[]}"})");
}

TEST_F(ShellApp, AGuardedCloseAsksThePageFirst) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(invoke(main, "set_close_guard", "{on: true}"), R"({"ok":null})");
  // A trace the shell keeps after the window is gone: the request reached the page.
  run_script(main->view(),
             "__velkora.listen('velkora://close-requested', () =>"
             " __velkora.invoke('menu_texts', {texts: {quit: 'asked'}})); return null");
  main->request_close();
  // The page answers the request by turning its guard off and closing its window.
  ASSERT_TRUE(gone("main"));
  ASSERT_TRUE(shell->menu().current());
  EXPECT_EQ(shell->menu().current()->quit, "asked");
  EXPECT_EQ(shell->docs().get("main"), nullptr);
  EXPECT_TRUE(exits.empty());  // closing a window is no quit
}

TEST_F(ShellApp, AGoneDocumentWindowTakesItsAudienceWindowAlong) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(invoke(main, "window_new"), R"({"ok":null})");
  for (const char* label : {"audience", "audience-doc-1", "audience-doc-9"}) {
    webapp::WindowSpec wanted;
    wanted.label = label;
    ASSERT_TRUE(shell->app().open_window(wanted)) << label;
  }
  shell->app().window("audience-doc-9")->destroy();  // an audience window closes nothing further
  shell->app().window("doc-1")->destroy();
  ASSERT_TRUE(gone("audience-doc-1"));
  EXPECT_NE(shell->app().window("audience"), nullptr);
  EXPECT_NE(shell->app().window("main"), nullptr);
  main->destroy();
  ASSERT_TRUE(gone("audience"));
  EXPECT_TRUE(exits.empty());
}

TEST_F(ShellApp, AQuitClosesUnguardedWindowsAndExitsWithZero) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  shell->menu_item("velkora-new-window");
  ASSERT_TRUE(run_until([&] { return shell->app().window("doc-1") != nullptr; }));
  ASSERT_TRUE(started(shell->app().window("doc-1")));
  shell->menu_item("velkora-unknown");
  shell->menu_item("velkora-quit");
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_TRUE(shell->app().labels().empty());
}

TEST_F(ShellApp, AQuitAsksEachGuardedWindowInTurn) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(invoke(main, "window_new"), R"({"ok":null})");
  webapp::Window* doc1 = shell->app().window("doc-1");
  ASSERT_TRUE(doc1);
  ASSERT_TRUE(started(doc1));
  EXPECT_EQ(shell->docs().focused(), "doc-1");
  EXPECT_EQ(invoke(main, "set_close_guard", "{on: true}"), R"({"ok":null})");
  EXPECT_EQ(invoke(doc1, "set_close_guard", "{on: true}"), R"({"ok":null})");
  shell->menu_item("velkora-quit");
  // During a quit no new window is made.
  shell->menu_item("velkora-new-window");
  ASSERT_TRUE(gone("doc-1"));
  ASSERT_TRUE(gone("main"));
  EXPECT_EQ(exits, std::vector<int>{0});
  EXPECT_EQ(shell->app().window("doc-2"), nullptr);
}

TEST_F(ShellApp, ACancelledQuitLeavesTheWindowOpen) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  // This page keeps its document: it cancels instead of closing.
  run_script(main->view(),
             "window.keepDocument = true; __velkora.listen('velkora://close-requested', () => "
             "__velkora.invoke('close_cancelled'));"
             " return null");
  EXPECT_EQ(invoke(main, "set_close_guard", "{on: true}"), R"({"ok":null})");
  run_script(main->view(), "window.shellLog = []; return null");
  shell->menu_item("velkora-quit");
  ASSERT_TRUE(run_until([&] { return !shell->docs().quitting(); }));
  EXPECT_TRUE(exits.empty());
  EXPECT_NE(shell->app().window("main"), nullptr);
  EXPECT_EQ(run_script(main->view(), "return window.shellLog"), R"(["close-requested"])");
}

TEST_F(ShellApp, TheOneScreenOfTheDisplayIsListedAndNothingSwaps) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(run_script(main->view(),
                       "const list = await __velkora.invoke('show_monitors', {});"
                       " return list.map(d => [d.index, d.name, d.primary, d.x, d.y, d.width, d.height]);"),
            R"([[0,"screen",true,0,0,1600,1200]])");
  // Without an audience window, and from an audience window's own label, there is nothing to swap.
  EXPECT_EQ(invoke(main, "show_swap_displays"), R"({"ok":false})");
}

TEST_F(ShellApp, PrintAndShareCheckThePaperThenAnswerUnsupported) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  struct Case {
    std::string_view command, args, answer;
  };
  const Case cases[] = {
      {"print_pdf", "{suggestedName: 'a', paper: {widthMm: 210, heightMm: 297}}",
       R"({"err":"not supported on this platform"})"},
      {"share_pdf", "{suggestedName: 'a', paper: [1, 297]}", R"({"err":"invalid paper size 1 × 297 mm"})"},
      {"print_pdf", "{paper: [210, 297]}",
       R"({"err":"invalid args `suggestedName` for command `print_pdf`: command print_pdf missing required key )"
       R"(suggestedName"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(invoke(main, c.command, c.args), c.answer) << c.args;
}

TEST_F(ShellApp, TheDocumentServicesOfPhonesAreNotThere) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  struct Case {
    std::string_view command, args, answer;
  };
  const Case cases[] = {
      {"open_document", "{}", R"({"err":"not supported on this platform"})"},
      {"take_launch_document", "{}", R"({"err":"not supported on this platform"})"},
      {"share_document", "{suggestedName: 'a', bytesBase64: '!!'}", R"({"err":"not supported on this platform"})"},
      {"save_document", "{suggestedName: 'a', bytesBase64: ''}",
       R"({"err":"invalid args `saveAs` for command `save_document`: command save_document missing required key )"
       R"(saveAs"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(invoke(main, c.command, c.args), c.answer) << c.command;
}

// Prints the window's page from a worker thread while the main loop runs, as the shell does.
std::expected<void, velkora_mobile::error::Error> print_page(webapp::Window* w, const std::filesystem::path& out,
                                                             velkora_mobile::pdf::Paper paper) {
  std::atomic<bool> done{false};
  std::expected<void, velkora_mobile::error::Error> result;
  std::thread worker([&] {
    result = velkora_mobile::pdf::print_to_pdf([w] { return w->view(); }, out, paper);
    done = true;
  });
  EXPECT_TRUE(run_until([&] { return done.load(); }, std::chrono::seconds(120)));
  worker.join();
  return result;
}

std::string text_of_pdf(const std::filesystem::path& pdf) {
  std::string out;
  if (FILE* p = ::popen(("pdftotext '" + pdf.string() + "' -").c_str(), "r")) {
    char buf[512];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

TEST_F(ShellApp, ThePagePrintsToANewPdfFile) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  const std::filesystem::path out = dir / "page.pdf";
  auto printed = print_page(main, out, {297, 210, false});
  ASSERT_TRUE(printed) << printed.error().message();
  std::ifstream in(out, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_NE(text_of_pdf(out).find("main"), std::string::npos);  // the probe page shows its label

  // Refused before anything is printed; the file from before stays as it was.
  const auto size = std::filesystem::file_size(out);
  auto refused = print_page(main, out, {1, 297, false});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message(), "invalid paper size 1 × 297 mm");
  refused = print_page(main, "relative.pdf", {210, 297, false});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message(), "not an absolute path: relative.pdf");
  EXPECT_EQ(std::filesystem::file_size(out), size);

  // A folder that does not exist: the print fails and nothing is left behind.
  refused = print_page(main, dir / "gone" / "a.pdf", {210, 297, false});
  EXPECT_FALSE(refused);
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

// Answers each save dialog with the next scripted answer (none: cancelled).
struct ScriptedDialog : app_prisk_lib::DialogService {
  std::vector<std::optional<app_prisk_lib::DialogAnswer>> answers;
  std::vector<app_prisk_lib::DialogRequest> asked;
  std::optional<app_prisk_lib::DialogAnswer> ask(const app_prisk_lib::DialogRequest& r) override {
    asked.push_back(r);
    auto a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
};

TEST_F(ShellApp, ExportPdfAsksWhereThenPrintsTheCallingPage) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  const std::filesystem::path out = dir / "Slides";
  ScriptedDialog dialog;
  dialog.answers = {out, std::nullopt, dir / "bad.pdf"};
  auto run = [&](std::string_view args) {
    std::atomic<bool> done{false};
    app_prisk_lib::Answer answer;
    std::thread worker([&] {
      answer =
          app_prisk_lib::pdf::export_pdf(*json::parse(args, 16), dialog, [main] { return main->view(); }, std::nullopt);
      done = true;
    });
    EXPECT_TRUE(run_until([&] { return done.load(); }, std::chrono::seconds(120)));
    worker.join();
    return answer ? "{\"ok\":" + json::to_text(*answer) + "}" : "{\"err\":" + json::to_text(answer.error()) + "}";
  };
  EXPECT_EQ(run(R"({"suggestedName":" Q3/Deck ","paper":[254,142.875],"dialog":{"title":"Export","filterName":"X"}})"),
            R"({"ok":"Slides"})");
  EXPECT_EQ(dialog.asked[0], (app_prisk_lib::DialogRequest{app_prisk_lib::DialogKind::Save, "Export", "PDF", "pdf",
                                                           "Q3_Deck.pdf", std::nullopt}));
  EXPECT_TRUE(velkora_mobile::pdf::is_new_pdf({}, out));  // written under exactly the chosen path
  EXPECT_EQ(run(R"({"suggestedName":"a","paper":[210,297]})"), R"({"ok":null})");
  // The paper is checked once the file is chosen; nothing is written then.
  EXPECT_EQ(run(R"({"suggestedName":"a","paper":[1,297]})"), R"({"err":"invalid paper size 1 × 297 mm"})");
  EXPECT_EQ(dialog.asked.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.pdf"));
}

TEST_F(ShellApp, EveryPageKnowsThatPdfOutputIsThere) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(run_script(main->view(),
                       "delete window.__VELKORA_PDF__; window.__VELKORA_PDF__ = false;"
                       " return [window.__VELKORA_PDF__, Object.keys(window).includes('__VELKORA_PDF__')]"),
            "[true,false]");
}

TEST_F(ShellApp, NewWindowsCascadeFromTheFocusedOne) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_EQ(invoke(main, "window_new"), R"({"ok":null})");
  webapp::Window* doc1 = shell->app().window("doc-1");
  ASSERT_TRUE(doc1);
  run_for(200ms);
  int mx = 0, my = 0, mw = 0, mh = 0, dx = 0, dy = 0, dw = 0, dh = 0;
  gtk_window_get_position(main->gtk_window(), &mx, &my);
  gtk_window_get_size(main->gtk_window(), &mw, &mh);
  gtk_window_get_position(doc1->gtk_window(), &dx, &dy);
  gtk_window_get_size(doc1->gtk_window(), &dw, &dh);
  EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(mx + 24, my + 24));
  EXPECT_EQ(std::make_pair(dw, dh), std::make_pair(mw, mh));
}

TEST_F(ShellApp, LaunchFilesWaitForStartUpThenGoToWindows) {
  const auto first = put("one.pptx"), second = put("two.pptx");
  shell->offer({first, second});
  shell->open_configured_windows();
  EXPECT_TRUE(shell->docs().get("main") == nullptr || shell->docs().get("main")->queue.is_empty());
  shell->setup(dir);
  // The first goes to the empty "main", the second to a new window.
  ASSERT_TRUE(run_until([&] { return shell->app().window("doc-1") != nullptr; }));
  EXPECT_EQ(shell->docs().get("main")->queue.first_openable(app_common::launch::pptx_extensions), first);
  EXPECT_EQ(shell->docs().get("doc-1")->queue.first_openable(app_common::launch::pptx_extensions), second);

  // A dropped text file is queued for the window it was dropped on; no window is made for it.
  const auto notes = put("notes.txt");
  shell->desktop().on_drop("doc-1", {notes.string()});
  run_for(100ms);
  EXPECT_EQ(shell->app().window("doc-2"), nullptr);
  EXPECT_FALSE(shell->docs().get("doc-1")->queue.is_empty());
  EXPECT_EQ(shell->docs()
                .get("doc-1")
                ->queue.take(app_common::launch::pptx_extensions, app_common::launch::OpenFirst::No)
                .unsupported,
            std::vector<std::filesystem::path>{notes});
}

TEST(PptxDialog, OneFilterNamedByThePage) {
  struct Case {
    std::optional<app_prisk_lib::DialogText> texts;
    const char* filter;
    const char* title;  // null: the chooser's own
  };
  const Case cases[] = {
      {std::nullopt, "PowerPoint presentation", nullptr},
      {app_prisk_lib::DialogText{"Öffnen", std::nullopt}, "PowerPoint presentation", "Öffnen"},
      {app_prisk_lib::DialogText{std::nullopt, "Präsentation"}, "Präsentation", nullptr},
  };
  for (const Case& c : cases) {
    GtkFileChooserNative* d = app_prisk_lib::pptx_dialog(nullptr, c.texts, app_prisk_lib::DialogKind::Open);
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(d));
    ASSERT_EQ(g_slist_length(filters), 1u);
    EXPECT_STREQ(gtk_file_filter_get_name(GTK_FILE_FILTER(filters->data)), c.filter);
    g_slist_free(filters);
    const char* title = gtk_native_dialog_get_title(GTK_NATIVE_DIALOG(d));
    if (c.title) EXPECT_STREQ(title, c.title);
    else EXPECT_EQ(title, nullptr);
    EXPECT_EQ(app_prisk_lib::dialog_answer(GTK_FILE_CHOOSER(d)), std::nullopt);
    g_object_unref(d);
  }
}

}  // namespace
