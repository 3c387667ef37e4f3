// The shell's command vocabulary and the commands answered at once, without windows.
#include "prisk_shell/command_handler.hpp"

#include <gtest/gtest.h>

#include <set>

#include "json/json.hpp"

namespace app_prisk_lib {
namespace {

json::Value args_of(std::string_view text) { return *json::parse(text, 128); }

struct Harness {
  windows::Docs docs;
  MenuState menu;
  ShellState shell{docs, menu};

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
      {"dispatch", R"({"request": 7})", "invalid args `request` for command `dispatch`: invalid type: integer `7`, "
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

TEST(CommandHandler, DispatchReadsItsRequestThenAwaitsTheEngine) {
  Harness h;
  EXPECT_EQ(h.answer("dispatch", R"({"request": "{\"type\":\"newPresentation\"}"})"),
            R"({"err":"Command dispatch not found"})");
  EXPECT_EQ(h.answer("dispatch", R"({"request": "not json"})", "audience"), R"({"err":"Command dispatch not found"})");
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
  const std::string_view refused[] = {"recent_list", "recovery_get", "save_file", "take_launch_documents",
                                      "connector_secret_get", "connector_secret_set", "export_pdf"};
  for (std::string_view name : refused) {
    EXPECT_EQ(h.answer(name, "{}", "audience-doc-2"),
              "{\"err\":\"Command " + std::string(name) + " not allowed by ACL\"}");
    EXPECT_EQ(h.answer(name, "{}", "audience"), "{\"err\":\"Command " + std::string(name) + " not allowed by ACL\"}");
  }
  // "dispatch" stays open to every window; a remote-storage listing is no secret.
  EXPECT_EQ(h.answer("dispatch", "{}", "audience"),
            R"({"err":"invalid args `request` for command `dispatch`: command dispatch missing required key request"})");
  EXPECT_TRUE(std::holds_alternative<handling::Connector>(h.call("connector_list", "{}", "audience")));
  EXPECT_TRUE(std::holds_alternative<handling::Connector>(h.call("connector_secret_get", "{}", "doc-4")));
  EXPECT_TRUE(std::holds_alternative<handling::NewWindow>(h.call("window_new")));
  // A command whose body is not part of the shell yet.
  EXPECT_EQ(h.answer("recent_list", "{}", "main"), R"({"err":"Command recent_list not found"})");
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

}  // namespace
}  // namespace app_prisk_lib
