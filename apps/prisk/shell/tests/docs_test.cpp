// The registry of document windows: focus order, the routing view, removal during a quit.
#include "prisk_shell/docs.hpp"

#include <gtest/gtest.h>

namespace app_prisk_lib::windows {
namespace {
namespace PRISK_UNIQUE_ID {

using app_common::windows::Guarded;
using app_common::windows::QuitStep;

TEST(Docs, FocusOrderKnowsDocumentWindowsOnly) {
  Docs docs;
  docs.doc("main");
  docs.doc("doc-1");
  docs.doc("audience");               // has a Doc of its own, never a focus place
  EXPECT_EQ(docs.focused(), "main");  // the newer label went to the front
  docs.focus("doc-1");
  docs.focus("audience");
  EXPECT_EQ(docs.focused(), "doc-1");
  docs.focus("main");
  EXPECT_EQ(docs.focused(), "main");
  std::vector<std::string> labels;
  for (const auto& w : docs.windows()) labels.push_back(w.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"doc-1", "main"}));
  EXPECT_NE(docs.get("audience"), nullptr);
}

TEST(Docs, RoutingViewOfEachWindow) {
  Docs docs;
  docs.doc("main");
  auto queued = docs.doc("doc-1");
  const std::filesystem::path files[] = {"notes.txt", "talk.pptx"};
  queued->queue.push(files);
  auto guarded = docs.doc("doc-2");
  guarded->close_guard = true;
  auto loaded = docs.doc("doc-3");
  loaded->binding.observe(R"({"type":"load"})", R"({"ok":{}})");

  for (const auto& w : docs.windows()) {
    if (w.label == "main") {
      EXPECT_TRUE(w.empty);
      EXPECT_EQ(w.path, std::nullopt);
    } else if (w.label == "doc-1") {
      EXPECT_FALSE(w.empty);
      EXPECT_EQ(w.path, std::filesystem::path("talk.pptx"));
    } else {
      EXPECT_FALSE(w.empty) << w.label;
      EXPECT_EQ(w.path, std::nullopt) << w.label;
    }
  }
}

struct ObserveCase {
  const char* what;
  std::optional<std::filesystem::path> bound_before, opening_before;
  std::string request, reply;
  std::optional<std::filesystem::path> path, opening;
  bool loaded;
};

TEST(Docs, BindingFollowsTheAnsweredRequest) {
  using P = std::filesystem::path;
  const P a = "/d/a.pptx", b = "/d/b.pptx", odd = "/d/\xff\xfe.pptx";
  const std::string ok = R"({"ok":{}})", err = R"({"err":{"code":"INVALID_FILE"}})";
  const ObserveCase cases[] = {
      {"opened", std::nullopt, a, R"({"type":"openPptx","name":"a"})", ok, a, std::nullopt, true},
      {"open refused: unbound, nothing left waiting", std::nullopt, a, R"({"type":"openPptx"})", err, std::nullopt,
       std::nullopt, false},
      {"open refused: old binding kept", b, a, R"({"type":"openPptx"})", err, b, std::nullopt, false},
      {"bytes from elsewhere: loaded, unbound", b, std::nullopt, R"({"type":"openPptx"})", ok, std::nullopt,
       std::nullopt, true},
      {"not quite ok", std::nullopt, a, R"({"type":"openPptx"})", R"({"okay":1})", std::nullopt, std::nullopt, false},
      {"too short to be ok", std::nullopt, a, R"({"type":"openPptx"})", R"({"ok)", std::nullopt, std::nullopt, false},
      {"new presentation", b, a, R"({"type":"newPresentation"})", ok, std::nullopt, std::nullopt, false},
      {"new presentation refused", b, a, R"({"type":"newPresentation"})", err, b, std::nullopt, false},
      {"load", b, a, R"({"type":"load","presentation":{}})", ok, std::nullopt, std::nullopt, true},
      {"snapshot restored", b, a, R"({"type":"restoreRecovery","json":"{}"})", ok, std::nullopt, std::nullopt, true},
      {"an edit leaves both", b, a, R"({"type":"apply","command":{}})", ok, b, a, false},
      {"unreadable request", b, a, "not json", ok, b, a, false},
      {"no type", b, a, R"({"name":"openPptx"})", ok, b, a, false},
      {"type twice", b, a, R"({"type":"openPptx","type":"openPptx"})", ok, b, a, false},
      {"type of another kind", b, a, R"({"type":1})", ok, b, a, false},
      {"a name that is not UTF-8 keeps its bytes", std::nullopt, odd, R"({"type":"openPptx"})", ok, odd, std::nullopt,
       true},
  };
  for (const ObserveCase& c : cases) {
    DocPath p;
    if (c.bound_before) p.set(c.bound_before);
    if (c.opening_before) p.opening(*c.opening_before);
    // The answer names a file only when this request bound it: it then joins the recent list.
    const std::optional<P> just_bound = p.observe(c.request, c.reply);
    EXPECT_EQ(just_bound, c.path != c.bound_before ? c.path : std::nullopt) << c.what;
    EXPECT_EQ(p.current(), c.path) << c.what;
    EXPECT_EQ(p.bound(), c.path ? c.path : c.opening) << c.what;
    EXPECT_EQ(p.loaded(), c.loaded) << c.what;
    if (c.path) {
      EXPECT_EQ(p.current()->native(), c.path->native()) << c.what;
    }
  }
}

TEST(Docs, ANewPresentationMakesAWindowEmptyAgain) {
  Docs docs;
  auto doc = docs.doc("main");
  doc->binding.opening("/d/a.pptx");
  doc->binding.observe(R"({"type":"openPptx"})", R"({"ok":{}})");
  EXPECT_FALSE(docs.windows().front().empty);
  doc->binding.observe(R"({"type":"newPresentation"})", R"({"ok":{}})");
  EXPECT_TRUE(docs.windows().front().empty);
  EXPECT_EQ(docs.windows().front().path, std::nullopt);
}

TEST(Docs, ARecoverySnapshotHasOneOwner) {
  Docs docs;
  docs.doc("main");
  docs.doc("doc-2");
  docs.own_recovery("r1", "doc-2");
  docs.own_recovery("r1", "main");
  docs.own_recovery("r2", "doc-2");
  EXPECT_EQ(docs.recovery_of_others("main"), std::vector<std::string>{"r2"});
  EXPECT_EQ(docs.recovery_of_others("doc-2"), std::vector<std::string>{"r1"});
  docs.remove("main");
  EXPECT_EQ(docs.recovery_of_others("doc-2"), std::vector<std::string>{});
}

TEST(Docs, EachWindowHasItsOwnNewDocument) {
  Docs docs;
  CurrentDoc main = CurrentDoc::of(docs, "main");
  CurrentDoc audience = CurrentDoc::of(docs, "audience");
  EXPECT_EQ(audience.label, "audience");
  EXPECT_NE(main.doc, audience.doc);
  EXPECT_EQ(CurrentDoc::of(docs, "main").doc, main.doc);
  main.doc->state.with_host([](EngineHost& host) {
    EXPECT_EQ(host.revision(), 0u);
    EXPECT_FALSE(host.dirty());
    EXPECT_EQ(host.limit(), 200u);
    EXPECT_EQ(host.undo_depth(), 0u);
  });
  // A command in flight keeps the document of a window that is gone.
  docs.remove("main");
  EXPECT_EQ(docs.get("main"), nullptr);
  main.doc->binding.set("/d/kept.pptx");
  EXPECT_EQ(main.doc->binding.current(), std::filesystem::path("/d/kept.pptx"));
  EXPECT_NE(CurrentDoc::of(docs, "main").doc, main.doc);
}

TEST(Docs, RemovalDuringAQuitAsksTheNextWindow) {
  Docs docs;
  docs.doc("main");
  docs.doc("doc-1");
  docs.doc("audience");
  docs.focus("doc-1");
  docs.own_recovery("r1", "doc-1");
  docs.own_recovery("r2", "main");
  const std::pair<std::string, Guarded> windows[] = {
      {"doc-2", Guarded::No}, {"main", Guarded::Yes}, {"doc-1", Guarded::Yes}};
  auto start = docs.quit_start(windows);
  EXPECT_EQ(start.close_now, std::vector<std::string>{"doc-2"});
  EXPECT_EQ(start.ask_first, "doc-1");  // the focused one first
  EXPECT_EQ(docs.remove("audience"), QuitStep::none());
  EXPECT_EQ(docs.remove("doc-2"), QuitStep::none());
  EXPECT_EQ(docs.recovery_of_others("main"), std::vector<std::string>{"r1"});
  EXPECT_EQ(docs.remove("doc-1"), QuitStep::ask("main"));
  EXPECT_EQ(docs.recovery_of_others("main"), std::vector<std::string>{});
  EXPECT_EQ(docs.remove("main"), QuitStep::finished());
  EXPECT_EQ(docs.focused(), std::nullopt);
}

TEST(Docs, StartupHoldsFilesUntilItEnds) {
  Docs docs;
  EXPECT_EQ(docs.hold({"a.pptx"}), std::nullopt);
  EXPECT_EQ(docs.hold({"b.pptx"}), std::nullopt);
  EXPECT_EQ(docs.finish_startup(), (std::vector<std::filesystem::path>{"a.pptx", "b.pptx"}));
  EXPECT_EQ(docs.hold({"c.pptx"}), (std::vector<std::filesystem::path>{"c.pptx"}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib::windows
