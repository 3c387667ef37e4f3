// The self-test's switch, the probe's report, the judgement of what the page and the shell saw,
// and the verdict that ends the process.
#include "prisk_shell/smoke.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "json/json.hpp"
#include "temp_dir.hpp"

namespace app_prisk_lib::smoke {
namespace {
namespace PRISK_UNIQUE_ID {

using Fail = std::unexpected<std::string>;
using session_testing::TempDir;
using P = std::filesystem::path;

TEST(Smoke, TheSwitchIsExactlyDashDashSmoke) {
  TempDir dir;
  session_testing::put_file(dir / "a.pptx", "PK");
  session_testing::put_file(dir / "b.pptx", "PK");
  struct Case {
    std::vector<std::string> args;
    bool enabled;
    std::vector<P> paths;
  };
  const Case cases[] = {
      {{"velkora-prisk", "--smoke", "a.pptx", "b.pptx"}, true, {dir / "a.pptx", dir / "b.pptx"}},
      {{"velkora-prisk", "a.pptx", "--smoke"}, true, {dir / "a.pptx"}},
      {{"velkora-prisk", "a.pptx"}, false, {dir / "a.pptx"}},
      {{"--smoke"}, false, {}},  // the program's own name never counts
      {{"velkora-prisk", "--smoke=1"}, false, {}},
      {{"velkora-prisk", "--SMOKE"}, false, {}},
      {{"velkora-prisk", "--smok"}, false, {}},
  };
  for (const Case& c : cases) {
    Smoke smoke(c.args, dir.path());
    EXPECT_EQ(smoke.enabled(), c.enabled) << c.args.back();
    EXPECT_EQ(smoke.launch_paths(), c.paths) << c.args.back();
  }
}

TEST(Smoke, TheStartStepRunsOnceAndOnlyInASelfTest) {
  const std::vector<std::string> on = {"p", "--smoke"}, off = {"p"};
  Smoke enabled(on, "/");
  EXPECT_TRUE(enabled.start());
  EXPECT_FALSE(enabled.start());
  Smoke disabled(off, "/");
  EXPECT_FALSE(disabled.start());
}

TEST(Smoke, ReportsAreReadFromObjectsAndFullArrays) {
  struct Case {
    const char* args;
    std::expected<std::vector<std::optional<std::string>>, std::string> read;
  };
  const Case cases[] = {
      {R"({"report":{"ping":"p","reply":"r","error":null,"other":1}})",
       std::vector<std::optional<std::string>>{"p", "r", std::nullopt}},
      {R"({"report":{}})", std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, std::nullopt}},
      {R"({"report":[null,null,"boom"]})", std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "boom"}},
      {R"({"report":["p","r"]})",
       Fail("invalid args `report` for command `smoke_report`: invalid length 2, expected struct Report with 3 "
            "elements")},
      {R"({"report":{"ping":1}})", Fail("")},
      {R"({"report":{"ping":"a","ping":"b"}})", Fail("")},
      {R"({})", Fail("invalid args `report` for command `smoke_report`: command smoke_report missing required key "
                     "report")},
  };
  for (const Case& c : cases) {
    auto report = read_report(*json::parse(c.args), "smoke_report");
    if (c.read) {
      ASSERT_TRUE(report) << c.args << ": " << report.error();
      EXPECT_EQ((std::vector{report->ping, report->reply, report->error}), *c.read) << c.args;
    } else {
      ASSERT_FALSE(report) << c.args;
      if (!c.read.error().empty()) {
        EXPECT_EQ(report.error(), c.read.error()) << c.args;
      }
    }
  }
}

TEST(Smoke, CheckJudgesTheReportInOrder) {
  const std::string clean = R"({"ok":{"type":"documentState","revision":0,"dirty":false}})";
  const std::string title = "Untitled – Velkora Prisk";
  struct Case {
    Report report;
    std::string title;
    std::expected<std::string, std::string> result;
  };
  const Case cases[] = {
      {{"Velkora Prisk 3.14159.0", clean, std::nullopt}, title, "Velkora Prisk 3.14159.0 | Untitled – Velkora Prisk"},
      {{"Velkora Prisk 3.14159.0", clean, "PDF: not an absolute path: x.pdf"},
       title,
       Fail("page script: PDF: not an absolute path: x.pdf")},
      {{std::nullopt, clean, std::nullopt}, title, Fail("no ping reply")},
      {{"Velkora Prisk 2.0\n", clean, std::nullopt},
       title,
       Fail(R"(ping answered "Velkora Prisk 2.0\n", expected "Velkora Prisk 3.14159.0")")},
      {{"Velkora Prisk 3.14159.0", std::nullopt, std::nullopt}, title, Fail("no dispatch reply")},
      {{"Velkora Prisk 3.14159.0", "{\"ok\":", std::nullopt}, title, Fail("")},
      {{"Velkora Prisk 3.14159.0", R"({"err":{"code":"BAD_REQUEST"}})", std::nullopt},
       title,
       Fail(R"(dispatch failed: {"err":{"code":"BAD_REQUEST"}})")},
      {{"Velkora Prisk 3.14159.0", "[1]", std::nullopt}, title, Fail("dispatch failed: [1]")},
      {{"Velkora Prisk 3.14159.0", R"({"ok":{"dirty":true}})", std::nullopt},
       title,
       Fail(R"(unexpected documentState: {"dirty":true})")},
      {{"Velkora Prisk 3.14159.0", R"({"ok":{"dirty":"no"}})", std::nullopt},
       title,
       Fail(R"(unexpected documentState: {"dirty":"no"})")},
      {{"Velkora Prisk 3.14159.0", R"({"ok":{}})", std::nullopt}, title, Fail("unexpected documentState: {}")},
      {{"Velkora Prisk 3.14159.0", clean, std::nullopt},
       "Untitled",
       Fail(R"(window title "Untitled" lacks "Velkora Prisk")")},
  };
  for (const Case& c : cases) {
    auto got = check(kAppName, kAppVersion, c.title, c.report);
    if (!c.result && c.result.error().empty()) {
      ASSERT_FALSE(got);
      EXPECT_TRUE(got.error().starts_with("dispatch reply is not JSON: ")) << got.error();
      continue;
    }
    EXPECT_EQ(got, c.result) << c.report.reply.value_or("-");
  }
}

TEST(Smoke, CheckOpenedComparesPathsAsPaths) {
  const P a = "/d/a.pptx", odd = "/d/\xff.pptx";
  const std::vector<std::string> recent = {"/d/z.pptx", "/d/a.pptx"};
  struct Case {
    P path;
    std::string title;
    std::optional<P> bound;
    std::vector<std::string> recent;
    std::expected<void, std::string> result;
  };
  const Case cases[] = {
      {a, "a.pptx – Velkora Prisk", a, recent, {}},
      {a, "a.pptx – Velkora Prisk", P("/d//a.pptx"), recent, {}},
      {a, "Untitled – Velkora Prisk", a, recent,
       Fail(R"(window title "Untitled – Velkora Prisk" lacks the opened file "a.pptx")")},
      {a, "a.pptx – Velkora Prisk", std::nullopt, recent, Fail(R"(document bound to None, expected "/d/a.pptx")")},
      {a, "a.pptx – Velkora Prisk", P("/e/a.pptx"), recent,
       Fail(R"(document bound to Some("/e/a.pptx"), expected "/d/a.pptx")")},
      {a, "a.pptx – Velkora Prisk", a, {"/d/z.pptx"}, Fail(R"(/d/a.pptx is not on the recent list ["/d/z.pptx"])")},
      {a, "a.pptx – Velkora Prisk", a, {}, Fail("/d/a.pptx is not on the recent list []")},
      // The bytes decide the binding; the shown form (U+FFFD) the title and the recent list.
      {odd, "\xef\xbf\xbd.pptx – Velkora Prisk", odd, {"/d/\xef\xbf\xbd.pptx"}, {}},
      {odd,
       "\xef\xbf\xbd.pptx – Velkora Prisk",
       P("/d/\xef\xbf\xbd.pptx"),
       {"/d/\xef\xbf\xbd.pptx"},
       Fail("document bound to Some(\"/d/\xef\xbf\xbd.pptx\"), expected \"/d/\xef\xbf\xbd.pptx\"")},
  };
  for (const Case& c : cases) EXPECT_EQ(check_opened(c.path, c.title, c.bound, c.recent), c.result) << c.title;
}

class SmokeVerdict : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv(kOutVariable, (dir / "out" / "report.txt").c_str(), 1); }
  void TearDown() override { ::unsetenv(kOutVariable); }
  std::string report_file() { return session_testing::file_text(dir / "out" / "report.txt"); }
  TempDir dir;
};

TEST_F(SmokeVerdict, TheVerdictEndsTheProcessAndLandsInTheReportFile) {
  std::filesystem::create_directories(dir / "out");
  const std::vector<std::string> on = {"p", "--smoke"}, off = {"p"};
  const Smoke enabled(on, "/"), disabled(off, "/");
  const Report good{"Velkora Prisk 3.14159.0", R"({"ok":{"dirty":false}})", std::nullopt};
  const Report broken{std::nullopt, std::nullopt, "Error: the UI did not render within 60 s"};

  EXPECT_EXIT(finish(enabled, kAppName, "Untitled – Velkora Prisk", good), ::testing::ExitedWithCode(0), "^$");
  EXPECT_EQ(report_file(), "ok Velkora Prisk 3.14159.0 | Untitled – Velkora Prisk\n");
  EXPECT_EXIT(finish(enabled, kAppName, "Untitled – Velkora Prisk", broken), ::testing::ExitedWithCode(1),
              "smoke: FAIL page script: Error: the UI did not render within 60 s\n");
  EXPECT_EQ(report_file(), "smoke: FAIL page script: Error: the UI did not render within 60 s\n");
  EXPECT_EXIT(fail(2, "no report within 120 s"), ::testing::ExitedWithCode(2), "smoke: FAIL no report within 120 s");
  EXPECT_EQ(report_file(), "smoke: FAIL no report within 120 s\n");

  // Off: nothing happens, nothing is written.
  std::filesystem::remove(dir / "out" / "report.txt");
  finish(disabled, kAppName, "x", broken);
  EXPECT_FALSE(std::filesystem::exists(dir / "out" / "report.txt"));
}

TEST_F(SmokeVerdict, AReportFileThatCannotBeWrittenIsIgnored) {
  // The folder "out" does not exist.
  EXPECT_EXIT(fail(1, "x"), ::testing::ExitedWithCode(1), "smoke: FAIL x");
  ::setenv(kOutVariable, "", 1);
  EXPECT_EXIT(fail(1, "x"), ::testing::ExitedWithCode(1), "smoke: FAIL x");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib::smoke
