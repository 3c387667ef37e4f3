// The registry of document windows: focus order, the routing view, removal during a quit.
#include "prisk_shell/docs.hpp"

#include <gtest/gtest.h>

namespace app_prisk_lib::windows {
namespace {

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

TEST(Docs, BindingFollowsSuccessfulRequestsOnly) {
  DocPath p;
  p.opening("/d/a.pptx");
  p.observe(R"({"type":"openPptx"})", R"({"err":{"code":"x"}})");
  EXPECT_EQ(p.current(), std::nullopt);
  EXPECT_EQ(p.bound(), std::filesystem::path("/d/a.pptx"));
  p.observe("not json", R"({"ok":1})");
  EXPECT_EQ(p.current(), std::nullopt);
  p.observe(R"({"type":"openPptx","bytes":""})", R"({"ok":1})");
  EXPECT_EQ(p.current(), std::filesystem::path("/d/a.pptx"));
  EXPECT_TRUE(p.loaded());
  p.observe(R"({"type":"newPresentation"})", R"({"ok":1})");
  EXPECT_TRUE(p.untouched());
  // Opened bytes that came from elsewhere: loaded, still unbound.
  p.observe(R"({"type":"openPptx"})", R"({"ok":1})");
  EXPECT_EQ(p.current(), std::nullopt);
  EXPECT_TRUE(p.loaded());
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

}  // namespace
}  // namespace app_prisk_lib::windows
