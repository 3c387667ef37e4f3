// The shell's command vocabulary and the commands answered at once, without windows.
#include "prisk_shell/command_handler.hpp"

#include <gtest/gtest.h>

#include <set>

#include "json/json.hpp"
#include "temp_dir.hpp"

namespace app_prisk_lib {
namespace {
namespace PRISK_UNIQUE_ID {

json::Value args_of(std::string_view text) { return *json::parse(text, 128); }

struct Harness {
  windows::Docs docs;
  MenuState menu;
  session_testing::TempDir data;
  SessionState session{data.path()};
  ShellState shell{docs, menu, &session};

  Handling call(std::string_view name, std::string_view args = "{}", std::string_view label = "main") {
    return handle_command(shell, name, args_of(args), label);
  }
  // The answer of a command answered at once, as compact JSON: {"ok":…} or {"err":…}.
  std::string answer(std::string_view name, std::string_view args = "{}", std::string_view label = "main") {
    Handling h = call(name, args, label);
    const auto* done = std::get_if<handling::Answered>(&h);
    if (!done) return "(not answered at once)";
    if (done->answer) return "{\"ok\":" + json::to_text(*done->answer) + "}";
    return "{\"err\":" + json::to_text(done->answer.error()) + "}";
  }
};

TEST(CommandNames, EveryNameMatchesItselfOnly) {
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < kCommandCount; ++i) {
    const auto c = static_cast<Command>(i);
    const std::string_view name = command_name(c);
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(match_command(name), c) << name;
  }
  struct Case {
    std::string_view name;
    const char* why;
  };
  const Case unknown[] = {
      {"Ping", "case matters"},
      {"ping ", "a trailing blank"},
      {"pings", "length 5"},
      {"connector_secret_x", "length 18, not the one command of that length"},
      {"connector_lists__", "length 17"},
      {"", "empty"},
      {"connector_secret_delete_", "longer than every name"},
      {std::string_view("ping\0", 5), "an embedded NUL"},
  };
  for (const Case& c : unknown) EXPECT_EQ(match_command(c.name), std::nullopt) << c.why;
}

TEST(CommandHandler, PingAndUnknownNames) {
  Harness h;
  EXPECT_EQ(h.answer("ping"), R"({"ok":"Velkora Prisk 3.14159.0"})");
  EXPECT_EQ(h.answer("ping", R"({"x": [1, 2]})", "audience"), R"({"ok":"Velkora Prisk 3.14159.0"})");
  EXPECT_EQ(h.answer("Ping"), R"({"err":"Command Ping not found"})");
  EXPECT_EQ(h.answer("ping "), R"({"err":"Command ping  not found"})");
}

TEST(CommandHandler, ArgumentsAreReadBeforeAnyBodyRuns) {
  Harness h;
  struct Case {
    std::string_view name, args, err;
  };
  const Case cases[] = {
      {"dispatch", "{}",
       "invalid args `request` for command `dispatch`: command dispatch missing required key request"},
      {"dispatch", R"({"request": 7})",
       "invalid args `request` for command `dispatch`: invalid type: integer `7`, "
       "expected a string"},
      {"set_close_guard", R"({"on": "yes"})",
       "invalid args `on` for command `set_close_guard`: invalid type: string \"yes\", expected a boolean"},
      {"set_close_guard", "{}",
       "invalid args `on` for command `set_close_guard`: command set_close_guard missing required key on"},
      {"menu_texts", R"({"texts": {"quit": 3}})",
       "invalid args `texts` for command `menu_texts`: invalid type: integer `3`, expected a string"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(h.answer(c.name, c.args), "{\"err\":" + json::to_text(json::Value(std::string(c.err))) + "}")
        << c.name << " " << c.args;
  }
  // Nothing changed: no guard was set, no texts were stored.
  ASSERT_TRUE(h.docs.get("main") == nullptr || !h.docs.get("main")->close_guard.load());
  EXPECT_EQ(h.menu.current(), std::nullopt);
}

TEST(CommandHandler, DispatchWithoutAnEngineIsNotFound) {
  Harness h;
  EXPECT_EQ(h.answer("dispatch", R"({"request": "{\"type\":\"newPresentation\"}"})"),
            R"({"err":"Command dispatch not found"})");
  EXPECT_EQ(h.answer("dispatch", R"({"request": "not json"})", "audience"), R"({"err":"Command dispatch not found"})");
}

// An engine that marks the document it ran on as unsaved and refuses requests of type "bad".
std::string marking_engine(windows::EngineHost& host, std::string_view request) {
  host.mark_unsaved();
  if (request.find("\"bad\"") != std::string_view::npos) return R"({"err":{"code":"BAD_REQUEST","message":"no"}})";
  return R"({"ok":{"type":"opened"}})";
}

bool touched(windows::Docs& docs, std::string_view label) {
  auto doc = docs.get(label);
  return doc && doc->state.with_host([](windows::EngineHost& host) { return host.dirty(); });
}

TEST(CommandHandler, DispatchRunsOnTheCallingWindowsDocumentThenBindsIt) {
  Harness h;
  h.shell.engine = marking_engine;
  h.docs.doc("main");
  h.docs.doc("doc-1")->binding.opening("/d/a.pptx");

  // The engine's refusal is the reply text; the call succeeds and the window stays unbound.
  EXPECT_EQ(h.answer("dispatch", R"({"request": "{\"type\":\"bad\"}"})", "doc-1"),
            R"({"ok":"{\"err\":{\"code\":\"BAD_REQUEST\",\"message\":\"no\"}}"})");
  EXPECT_EQ(h.docs.get("doc-1")->binding.current(), std::nullopt);
  // Bytes the engine refused to open leave the file out of the recent list.
  EXPECT_EQ(h.answer("dispatch", R"({"request": "{\"type\":\"openPptx\",\"name\":\"bad\"}"})", "doc-1"),
            R"({"ok":"{\"err\":{\"code\":\"BAD_REQUEST\",\"message\":\"no\"}}"})");
  EXPECT_EQ(h.docs.get("doc-1")->binding.current(), std::nullopt);
  EXPECT_TRUE(h.session.recent_list()->empty());

  h.docs.get("doc-1")->binding.opening("/d/a.pptx");
  EXPECT_EQ(h.answer("dispatch", R"({"request": "{\"type\":\"openPptx\"}"})", "doc-1"),
            R"({"ok":"{\"ok\":{\"type\":\"opened\"}}"})");
  EXPECT_EQ(h.docs.get("doc-1")->binding.current(), std::filesystem::path("/d/a.pptx"));
  ASSERT_EQ(h.session.recent_list()->size(), 1u);
  EXPECT_EQ(h.session.recent_list()->front().path, "/d/a.pptx");
  EXPECT_TRUE(touched(h.docs, "doc-1"));
  EXPECT_FALSE(touched(h.docs, "main"));

  // A window that is no document window is served on a document of its own.
  EXPECT_EQ(h.answer("dispatch", R"({"request": "{\"type\":\"documentState\"}"})", "audience"),
            R"({"ok":"{\"ok\":{\"type\":\"opened\"}}"})");
  EXPECT_TRUE(touched(h.docs, "audience"));
  EXPECT_FALSE(touched(h.docs, "main"));
}

TEST(CommandHandler, TheSelfTestsReportIsCheckedOnlyInASelfTest) {
  Harness h;
  const std::string report = R"({"report": {"ping": "Velkora Prisk 3.14159.0", "reply": null}})";
  EXPECT_EQ(h.answer("smoke_report", report), R"({"ok":null})");
  const std::vector<std::string> off_args = {"p"}, on_args = {"p", "--smoke"};
  const smoke::Smoke off(off_args, "/"), on(on_args, "/");
  h.shell.smoke = &off;
  EXPECT_EQ(h.answer("smoke_report", report), R"({"ok":null})");
  h.shell.smoke = &on;
  EXPECT_EQ(
      h.answer("smoke_report", R"({"report": [null, null]})"),
      R"({"err":"invalid args `report` for command `smoke_report`: invalid length 2, expected struct Report with 3 elements"})");
  Handling checked = h.call("smoke_report", report, "audience");
  ASSERT_TRUE(std::holds_alternative<handling::SmokeCheck>(checked));
  EXPECT_EQ(std::get<handling::SmokeCheck>(checked).report.ping, "Velkora Prisk 3.14159.0");
  EXPECT_EQ(std::get<handling::SmokeCheck>(checked).report.reply, std::nullopt);
}

TEST(CommandHandler, CloseGuardFollowsTheCallingWindow) {
  Harness h;
  EXPECT_EQ(h.answer("set_close_guard", R"({"on": true})", "doc-3"), R"({"ok":null})");
  EXPECT_TRUE(h.docs.get("doc-3")->close_guard.load());
  EXPECT_EQ(h.docs.get("main"), nullptr);
  EXPECT_EQ(h.answer("set_close_guard", R"({"on": false})", "doc-3"), R"({"ok":null})");
  EXPECT_FALSE(h.docs.get("doc-3")->close_guard.load());
}

TEST(CommandHandler, CloseCancelledEndsTheQuitOfTheCallingWindowOnly) {
  Harness h;
  using app_common::windows::Guarded;
  const std::pair<std::string, Guarded> windows[] = {{"main", Guarded::Yes}, {"doc-1", Guarded::Yes}};
  (void)h.docs.quit_start(windows);  // "main" is asked first
  EXPECT_EQ(h.answer("close_cancelled", "{}", "doc-1"), R"({"ok":null})");
  EXPECT_TRUE(h.docs.quitting());
  EXPECT_EQ(h.answer("close_cancelled", "{}", "main"), R"({"ok":null})");
  EXPECT_FALSE(h.docs.quitting());
}

TEST(CommandHandler, FilesSnapshotsLaunchFilesAndSecretsAreForDocumentWindows) {
  Harness h;
  const std::string_view refused[] = {
      "recent_list",          "recovery_get",         "save_file", "take_launch_documents",
      "connector_secret_get", "connector_secret_set", "export_pdf"};
  for (std::string_view name : refused) {
    EXPECT_EQ(h.answer(name, "{}", "audience-doc-2"),
              "{\"err\":\"Command " + std::string(name) + " not allowed by ACL\"}");
    EXPECT_EQ(h.answer(name, "{}", "audience"), "{\"err\":\"Command " + std::string(name) + " not allowed by ACL\"}");
  }
  // "dispatch" stays open to every window; a remote-storage listing is no secret.
  EXPECT_EQ(
      h.answer("dispatch", "{}", "audience"),
      R"({"err":"invalid args `request` for command `dispatch`: command dispatch missing required key request"})");
  EXPECT_TRUE(std::holds_alternative<handling::Connector>(h.call("connector_list", "{}", "audience")));
  EXPECT_TRUE(std::holds_alternative<handling::Connector>(h.call("connector_secret_get", "{}", "doc-4")));
  EXPECT_TRUE(std::holds_alternative<handling::NewWindow>(h.call("window_new")));
  EXPECT_TRUE(std::holds_alternative<handling::FileWork>(h.call("save_file", "{}", "doc-4")));
  EXPECT_TRUE(std::holds_alternative<handling::Displays>(h.call("show_swap_displays", "{}", "audience")));
  EXPECT_TRUE(std::holds_alternative<handling::PrintView>(h.call("print_webview", "{}", "audience")));
}

// The snapshot texts of a recovery entry, by id.
std::string entry(std::string_view id, double saved_at) {
  return R"({"entry":{"id":")" + std::string(id) + R"(","name":null,"savedAt":)" + std::to_string(saved_at) +
         R"(,"revision":1,"json":"{}"}})";
}

std::string ids(const std::string& list_answer) {
  std::string out;
  auto v = json::parse(list_answer, 64);
  for (const auto& e : v->find("ok")->as_array()) out += e.find("id")->as_string() + std::string(" ");
  return out;
}

TEST(CommandHandler, ASnapshotIsHiddenFromOtherWindowsWhileItsOwnerLives) {
  Harness h;
  EXPECT_EQ(h.answer("recovery_put", entry("x", 2), "main"), R"({"ok":null})");
  EXPECT_EQ(h.answer("recovery_put", entry("y", 1), "doc-1"), R"({"ok":null})");
  EXPECT_EQ(ids(h.answer("recovery_list", "{}", "main")), "x ");
  EXPECT_EQ(ids(h.answer("recovery_list", "{}", "doc-1")), "y ");
  EXPECT_EQ(ids(h.answer("recovery_list", "{}", "doc-2")), "");
  // Any window reads any snapshot by id.
  EXPECT_TRUE(h.answer("recovery_get", R"({"id":"x"})", "doc-1").starts_with(R"({"ok":{"id":"x")"));
  // Storing the same id takes it over.
  EXPECT_EQ(h.answer("recovery_put", entry("x", 3), "doc-1"), R"({"ok":null})");
  EXPECT_EQ(ids(h.answer("recovery_list", "{}", "main")), "");
  EXPECT_EQ(ids(h.answer("recovery_list", "{}", "doc-1")), "x y ");
  // The owner is gone: its snapshots are everyone's.
  (void)h.docs.remove("doc-1");
  EXPECT_EQ(ids(h.answer("recovery_list", "{}", "main")), "x y ");
}

TEST(CommandHandler, RecoveryIdsAreCheckedButARefusedIdIsStillOwned) {
  Harness h;
  EXPECT_EQ(h.answer("recovery_put", entry("a/b", 1), "doc-1"), R"({"err":"invalid document id \"a/b\""})");
  EXPECT_EQ(h.docs.recovery_of_others("main"), std::vector<std::string>{"a/b"});
  EXPECT_EQ(h.answer("recovery_get", R"({"id":"a/b"})"), R"({"err":"invalid document id \"a/b\""})");
  EXPECT_EQ(h.answer("recovery_remove", R"({"id":"a/b"})"), R"({"err":"invalid document id \"a/b\""})");
  EXPECT_EQ(h.answer("recovery_get", R"({"id":"none"})"), R"({"ok":null})");
  EXPECT_EQ(h.answer("recovery_remove", R"({"id":"none"})"), R"({"ok":null})");
  EXPECT_EQ(h.answer("recovery_put", entry("x", 1)), R"({"ok":null})");
  EXPECT_EQ(h.answer("recovery_remove", R"({"id":"x"})"), R"({"ok":null})");
  EXPECT_EQ(h.answer("recovery_get", R"({"id":"x"})"), R"({"ok":null})");
  EXPECT_EQ(h.answer("recovery_put", R"({"entry":{"id":"x"}})"),
            R"({"err":"invalid args `entry` for command `recovery_put`: missing field `savedAt`"})");
}

// "fromDocument": the shell stores the calling window's document as its engine holds it, with the
// engine's revision; the page sends no text of its own.
TEST(CommandHandler, ASnapshotOfTheWindowsOwnDocumentIsTakenFromItsEngine) {
  Harness h;
  const std::string presentation = h.docs.doc("doc-1")->state.with_host([](windows::EngineHost& host) {
    host.untracked_document().presentation.media.insert("image/png", std::vector<std::uint8_t>{1, 2, 3});
    return json::to_text(host.document().presentation);
  });
  EXPECT_EQ(h.answer("recovery_put",
                     R"({"entry":{"id":"x","name":"a.pptx","savedAt":5,"revision":9,"json":""},"fromDocument":true})",
                     "doc-1"),
            R"({"ok":null})");
  EXPECT_EQ(h.answer("recovery_get", R"({"id":"x"})"),
            R"({"ok":{"id":"x","name":"a.pptx","savedAt":5.0,"revision":0,"json":)" +
                json::to_text(json::Value(presentation)) + "}}");
  EXPECT_EQ(ids(h.answer("recovery_list", "{}", "main")), "") << "owned by the window";
  EXPECT_EQ(
      h.answer("recovery_put", R"({"entry":{"id":"y","savedAt":1,"revision":1,"json":""},"fromDocument":1})"),
      R"({"err":"invalid args `fromDocument` for command `recovery_put`: invalid type: integer `1`, expected a boolean"})");
}

TEST(CommandHandler, RecentListAndTheLaunchQueue) {
  Harness h;
  EXPECT_EQ(h.answer("recent_list"), R"({"ok":[]})");
  session_testing::put_file(h.data / "recent.json", "{damaged");
  EXPECT_EQ(h.answer("recent_list"), R"({"ok":[]})");
  for (int i = 0; i < 11; ++i) (void)h.session.record("/d/" + std::to_string(i) + ".pptx");
  (void)h.session.record("/");
  auto list = json::parse(h.answer("recent_list"), 64)->find("ok")->as_array();
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0].find("name")->as_string(), "/");  // no last component: the whole path names it
  EXPECT_EQ(list[0].find("path")->as_string(), "/");
  EXPECT_EQ(list[1].find("name")->as_string(), "10.pptx");
  EXPECT_EQ(list[9].find("path")->as_string(), "/d/2.pptx");
  for (std::size_t i = 1; i < list.size(); ++i)
    EXPECT_GE(list[i - 1].find("openedAt")->as_number().as_double(), list[i].find("openedAt")->as_number().as_double());

  EXPECT_EQ(h.answer("launch_pending", "{}", "doc-1"), R"({"ok":false})");
  const std::filesystem::path text[] = {"/d/notes.txt"};
  h.docs.doc("doc-1")->queue.push(text);
  EXPECT_EQ(h.answer("launch_pending", "{}", "doc-1"), R"({"ok":false})");
  const std::filesystem::path deck[] = {"/d/deck.PPTX"};
  h.docs.doc("doc-1")->queue.push(deck);
  EXPECT_EQ(h.answer("launch_pending", "{}", "doc-1"), R"({"ok":true})");
  EXPECT_EQ(h.answer("launch_pending", "{}", "doc-1"), R"({"ok":true})");  // nothing was taken
}

TEST(CommandHandler, TheStoreIsThereOnlyAfterSetup) {
  windows::Docs docs;
  MenuState menu;
  ShellState early{docs, menu, nullptr};
  Handling h = handle_command(early, "recent_list", json::Value(nullptr), "main");
  ASSERT_TRUE(std::holds_alternative<handling::Answered>(h));
  EXPECT_EQ(json::to_text(std::get<handling::Answered>(h).answer.error()),
            R"("state `SessionState` is not managed for command `recent_list`")");
}

TEST(CommandHandler, MenuTextsKeepTheLatestSet) {
  Harness h;
  EXPECT_EQ(h.answer("menu_texts", R"({"texts": {}})"), R"({"ok":null})");
  EXPECT_EQ(h.menu.current(), MenuTexts{});
  EXPECT_EQ(h.answer("menu_texts", R"({"texts": {"quit": "Beenden", "extra": 1}})"), R"({"ok":null})");
  MenuTexts want;
  want.quit = "Beenden";
  EXPECT_EQ(h.menu.current(), want);
  EXPECT_FALSE(h.menu.store(want));  // the same set again changes nothing
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
