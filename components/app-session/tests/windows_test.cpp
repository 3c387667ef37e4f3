/*
 * Checks the decisions about windows: which label a new one gets, which window each file goes to,
 * how files wait until startup is finished, and in what order a quit asks the windows. All of it
 * works on labels, paths and small records, so no real window is needed. Files and links are made
 * on disk only where two paths may have to be resolved to learn whether they are one file. The
 * startup and quit objects keep state between calls, so the order of the calls in their tests
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app_session/windows/labels.hpp"
#include "app_session/windows/quit.hpp"
#include "app_session/windows/route.hpp"
#include "app_session/windows/startup.hpp"
#include "temp_dir.hpp"

namespace app_common::windows {

// googletest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the target types and not in the unnamed one below. It makes a failed routing comparison
// readable.
void PrintTo(const Target& t, std::ostream* os) {
  if (const auto* w = std::get_if<Window>(&t)) *os << "Window " << w->label;
  else if (const auto* f = std::get_if<Focus>(&t)) *os << "Focus " << f->label;
  else *os << "New";
}

}  // namespace app_common::windows

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::windows;
using session_testing::put_file;
using session_testing::TempDir;
namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;
using Routed = std::vector<std::pair<fs::path, Target>>;

TEST(WindowLabels, DocumentLabels) {
  // After `doc-` any text will do, as `doc-x` shows, but not an empty one.
  for (std::string_view label : {"main", "doc-7", "doc-x", "doc-12"}) EXPECT_TRUE(is_document_label(label)) << label;
  // The match is on the whole label and its case; an audience window is no document window even
  // when its label contains one.
  for (std::string_view label : {"doc-", "Main", "mainx", "audience", "audience-doc-1", "doc", ""})
    EXPECT_FALSE(is_document_label(label)) << label;
}

TEST(WindowLabels, NextIsFreeAndNeverMainAgain) {
  struct Case {
    // std::less<> lets contains() take a string_view without building a string.
    std::set<std::string, std::less<>> open;
    std::uint32_t counter;
    std::string_view label;
    std::uint32_t counter_after;
  } cases[] = {
      {{}, 0, "main", 0},
      {{"main"}, 0, "doc-1", 1},
      {{"main", "doc-1"}, 0, "doc-2", 2},
      {{}, 1, "doc-2", 2},  // main was closed after doc-1 was handed out
      {{"doc-3", "doc-4", "audience"}, 2, "doc-5", 5},
  };
  // The label main is given only while the counter is 0 and main is free. Otherwise the counter
  // goes up until its label is free: from 2, with doc-3 and doc-4 open, it passes 3 and 4 and
  // stops at 5. It keeps that value, so the next search starts after it.
  for (const auto& c : cases) {
    Labels labels{c.counter};
    EXPECT_EQ(labels.next([&](std::string_view l) { return c.open.contains(l); }), c.label);
    EXPECT_EQ(labels.counter, c.counter_after);
  }
}

TEST(SameFile, EqualPathsOrOneFileResolved) {
  TempDir tmp;
  put_file(tmp / "deck.pptx", "");
  put_file(tmp / "other.pptx", "");
  // The directory has to exist, or `sub/../deck.pptx` could not be resolved on disk.
  fs::create_directories(tmp / "sub");
  fs::create_symlink(tmp / "deck.pptx", tmp / "link.pptx");
  // Paths with equal components match even if nothing is there, as /missing//a.pptx does. Other
  // spellings match only when both lead to one existing file, so /missing/../a.pptx and /a.pptx
  // stay different.
  struct Case {
    fs::path a, b;
    bool same;
  } cases[] = {
      {tmp / "link.pptx", tmp / "deck.pptx", true},
      {tmp / "sub/../deck.pptx", tmp / "deck.pptx", true},
      {fs::relative(tmp / "deck.pptx"), tmp / "deck.pptx", true},
      {tmp / "other.pptx", tmp / "deck.pptx", false},
      {"/missing/a.pptx", "/missing/b.pptx", false},
      {"/missing//a.pptx", "/missing/a.pptx", true},
      {"/missing/../a.pptx", "/a.pptx", false},
  };
  for (const auto& c : cases) EXPECT_EQ(same_file(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

TEST(Route, EmptyWindowShownFileOrNewWindow) {
  TempDir tmp;
  for (auto name : {"a.pptx", "b.pptx", "c.pptx"}) put_file(tmp / name, "");
  fs::create_directories(tmp / "sub");
  fs::create_symlink(tmp / "b.pptx", tmp / "b-link.pptx");
  const fs::path a = tmp / "a.pptx", b = tmp / "b.pptx", c = tmp / "c.pptx";
  // The last field marks a window as empty. It can take a file only if it also has no path: a
  // window with a path and the mark set still has a file on its way.
  const WindowDoc empty_main{"main", std::nullopt, true};
  // Repeated files are dropped first, keeping the spelling given first. A file already shown goes
  // to its window; otherwise the preferred window takes one file if it is listed and empty, and
  // the others get new windows. A file sent to a window that shows it does not use up the empty
  // one.
  struct Case {
    std::string_view name;
    Paths paths;
    // The order carries meaning: when several windows show a file, the first one listed gets it.
    std::vector<WindowDoc> windows;
    std::optional<std::string_view> preferred;
    Routed expected;
  } cases[] = {
      {"one file into the empty window",
       {a, b, c},
       {empty_main},
       "main",
       {{a, Window{"main"}}, {b, New{}}, {c, New{}}}},
      {"a file given twice keeps the first",
       {fs::relative(a), a, tmp / "sub/../a.pptx"},
       {empty_main},
       "main",
       {{fs::relative(a), Window{"main"}}}},
      {"a shown file goes to its window, the empty one stays free",
       {b, a},
       {empty_main, {"doc-1", tmp / "b-link.pptx", false}},
       "main",
       {{b, Focus{"doc-1"}}, {a, Window{"main"}}}},
      {"the least recently focused window showing the file wins",
       {b},
       {{"doc-2", b, false}, {"doc-1", b, false}},
       std::nullopt,
       {{b, Focus{"doc-2"}}}},
      {"a preferred window that is not empty",
       {a, b},
       {{"main", std::nullopt, false}},
       "main",
       {{a, New{}}, {b, New{}}}},
      {"a preferred window with a file on its way", {a}, {{"main", c, true}}, "main", {{a, New{}}}},
      {"a preferred window that is not listed", {a}, {empty_main}, "doc-9", {{a, New{}}}},
      {"no preferred window", {a}, {empty_main}, std::nullopt, {{a, New{}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(route(c.paths, c.windows, c.preferred), c.expected) << c.name;
}

TEST(Startup, HoldsUntilReady) {
  Startup startup;
  // No value means the paths were kept, so the caller has nothing to open yet.
  EXPECT_EQ(startup.hold({"/a.pptx", "/b.pptx"}), std::nullopt);
  EXPECT_EQ(startup.hold({"/a.pptx"}), std::nullopt);
  // Everything held comes out in order of arrival with repeats kept; /a.pptx is there twice.
  EXPECT_EQ(startup.finish(), (Paths{"/a.pptx", "/b.pptx", "/a.pptx"}));
  EXPECT_TRUE(startup.held.empty());
  // Once finished, hold gives the paths straight back and stores nothing, so the caller must open
  // them itself.
  EXPECT_EQ(startup.hold({"/c.pptx"}), Paths{"/c.pptx"});
  EXPECT_TRUE(startup.held.empty());
}

using Windows = std::vector<std::pair<std::string, Guarded>>;

TEST(Quit, AsksGuardedWindowsFocusedFirst) {
  Quit quit;
  const Windows windows{{"doc-1", Guarded::Yes}, {"main", Guarded::No}, {"doc-2", Guarded::Yes}};
  // Unguarded windows are returned to be closed at once. Guarded ones are asked one by one, and
  // the focused doc-2 goes ahead of doc-1.
  EXPECT_EQ(quit.start(windows, "doc-2"), (QuitStart{{"main"}, "doc-2"}));
  EXPECT_EQ(quit.closed("main"), QuitStep::none());  // closed at once, not being asked
  EXPECT_EQ(quit.closed("doc-2"), QuitStep::ask("doc-1"));
  EXPECT_EQ(quit.closed("doc-1"), QuitStep::finished());
  // Finishing resets neither asking nor active; the next start sets them anew.
  EXPECT_EQ(quit.asking, "doc-1");
  EXPECT_TRUE(quit.active);

  // Without a focused guarded window the input order holds; with no guarded window the quit is over.
  EXPECT_EQ(quit.start(windows, "main"), (QuitStart{{"main"}, "doc-1"}));
  EXPECT_EQ(quit.start(Windows{{"main", Guarded::No}}, std::nullopt), (QuitStart{{"main"}, std::nullopt}));
  EXPECT_TRUE(quit.active);
  EXPECT_EQ(quit.asking, std::nullopt);
  // With nobody left to ask, the closing of the unguarded window is what finishes the quit.
  EXPECT_EQ(quit.closed("main"), QuitStep::finished());
}

TEST(Quit, RefusalsAndWindowsClosingOutOfTurn) {
  Quit quit;
  EXPECT_EQ(quit.closed("main"), QuitStep::none());  // no quit under way
  const Windows three{{"main", Guarded::Yes}, {"doc-1", Guarded::Yes}, {"doc-2", Guarded::Yes}};
  EXPECT_EQ(quit.start(three, std::nullopt).ask_first, "main");

  quit.cancelled("doc-2");  // not the window being asked: ignored
  EXPECT_TRUE(quit.active);
  EXPECT_EQ(quit.closed("doc-1"), QuitStep::none());  // closed by hand while main is asked
  // doc-1 left the queue when it closed out of turn, so the question passes to doc-2.
  EXPECT_EQ(quit.closed("main"), QuitStep::ask("doc-2"));

  // A refusal from the window being asked ends the whole quit and clears the queue, so a later
  // close is an ordinary one.
  quit.cancelled("doc-2");
  EXPECT_FALSE(quit.active);
  EXPECT_EQ(quit.asking, std::nullopt);
  EXPECT_TRUE(quit.queue.empty());
  EXPECT_EQ(quit.closed("doc-2"), QuitStep::none());

  // A restart forgets the earlier queue.
  EXPECT_EQ(quit.start(three, "doc-1").ask_first, "doc-1");
  EXPECT_EQ(quit.start(Windows{{"doc-2", Guarded::Yes}}, std::nullopt).ask_first, "doc-2");
  // main and doc-2 were still queued by the earlier start; had they stayed, this close would ask
  // main instead of finishing.
  EXPECT_EQ(quit.closed("doc-2"), QuitStep::finished());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
