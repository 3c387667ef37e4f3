// The self-test's window checks against a window system that misbehaves in one way at a time.
#include "prisk_shell/check_windows.hpp"

#include <gtest/gtest.h>

#include "fake_windows.hpp"

namespace app_prisk_lib::smoke {
namespace {
namespace PRISK_UNIQUE_ID {

using testing::Closing;
using testing::FakeWindows;
using testing::Routing;
using P = std::filesystem::path;

struct Shown {
  std::string label;
  std::optional<P> path;
  std::string title;
};

struct WindowsCase {
  const char* what;
  std::vector<Shown> windows;
  std::vector<P> paths;
  Routing routing;
  Closing closing;
  std::expected<std::string, std::string> result;
};

const P a = "/d/a.pptx", b = "/d/b.pptx", c = "/d/c.pptx";
const Shown main_a{"main", a, "a.pptx – Velkora Prisk"};
const Shown doc1_b{"doc-1", b, "b.pptx – Velkora Prisk"};

using Fail = std::unexpected<std::string>;

TEST(CheckWindows, EachStepCatchesItsFault) {
  const WindowsCase cases[] = {
      {"two files",
       {main_a, doc1_b},
       {a, b},
       Routing::Focus,
       Closing::HeldThenAnswered,
       "windows doc-1+main \u2192 doc-1 closed, main kept"},
      {"three files, an audience window beside them",
       {{"audience", std::nullopt, "x"}, main_a, doc1_b, {"doc-2", c, "c.pptx – Velkora Prisk"}},
       {a, b, c},
       Routing::Focus,
       Closing::HeldThenAnswered,
       "windows doc-1+doc-2+main \u2192 doc-1 closed, main kept"},
      {"too few windows after a minute",
       {main_a},
       {a, b},
       Routing::Focus,
       Closing::HeldThenAnswered,
       Fail("1 windows open for 2 documents")},
      {"a file nobody holds",
       {main_a, {"doc-1", std::nullopt, "Untitled – Velkora Prisk"}},
       {a, b},
       Routing::Focus,
       Closing::HeldThenAnswered,
       Fail("no window holds /d/b.pptx")},
      {"a title without the file",
       {{"main", a, "Untitled – Velkora Prisk"}, doc1_b},
       {a, b},
       Routing::Focus,
       Closing::HeldThenAnswered,
       Fail(R"(window main has title "Untitled – Velkora Prisk", expected "a.pptx")")},
      {"the first file in another window",
       {{"main", b, "b.pptx – Velkora Prisk"}, {"doc-1", a, "a.pptx – Velkora Prisk"}},
       {a, b},
       Routing::Focus,
       Closing::HeldThenAnswered,
       Fail("the first document opened in doc-1, not in the configured window")},
      {"a new window for an open file",
       {main_a, doc1_b},
       {a, b},
       Routing::New,
       Closing::HeldThenAnswered,
       Fail(R"(opening /d/b.pptx again routed [("/d/b.pptx", New)])")},
      {"a window made besides the focus",
       {main_a, doc1_b},
       {a, b},
       Routing::FocusAndAnotherWindow,
       Closing::HeldThenAnswered,
       Fail("opening an open document again made a new window")},
      {"a guard that does not hold",
       {main_a, doc1_b},
       {a, b},
       Routing::Focus,
       Closing::AtOnce,
       Fail("the close guard did not hold the close")},
      {"a page that never answers",
       {main_a, doc1_b},
       {a, b},
       Routing::Focus,
       Closing::NeverAnswered,
       Fail("window doc-1 did not close after its page answered")},
      {"a document kept after its window",
       {main_a, doc1_b},
       {a, b},
       Routing::Focus,
       Closing::DocumentKept,
       Fail("the document of closed window doc-1 is still kept")},
  };
  for (const WindowsCase& t : cases) {
    windows::Docs docs;
    FakeWindows system(docs);
    for (const Shown& s : t.windows) system.add(s.label, s.path, s.title);
    system.routing = t.routing;
    system.closing = t.closing;
    EXPECT_EQ(check_windows(system, docs, t.paths), t.result) << t.what;
  }
}

TEST(CheckWindows, WaitingRetriesUntilTheLimitHasPassed) {
  windows::Docs docs;
  FakeWindows system(docs);
  int tries = 0;
  auto never = wait_for(system, std::chrono::seconds(1),
                        [&]() -> std::expected<void, std::string> { return Fail("try " + std::to_string(++tries)); });
  // Tried at 0, 200, …, 1000 ms (not yet past the limit) and once more at 1200 ms.
  EXPECT_EQ(never, Fail("try 7"));
  EXPECT_EQ(system.sleeps, 6);

  tries = 0;
  auto third = wait_for(system, std::chrono::seconds(60), [&]() -> std::expected<void, std::string> {
    if (++tries < 3) return Fail("not yet");
    return {};
  });
  EXPECT_TRUE(third.has_value());
  EXPECT_EQ(tries, 3);
}

TEST(CheckWindows, RoutedListsAreWrittenInTheirListingForm) {
  using namespace app_common::windows;
  const Routed routed = {{"/d/a \"b\".pptx", Window{"main"}}, {"/d/c.pptx", Focus{"doc-1"}}, {"/d/e.pptx", New{}}};
  EXPECT_EQ(routed_text(routed), R"([("/d/a \"b\".pptx", Window("main")), ("/d/c.pptx", Focus("doc-1")), )"
                                 R"(("/d/e.pptx", New)])");
  EXPECT_EQ(routed_text({}), "[]");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib::smoke
