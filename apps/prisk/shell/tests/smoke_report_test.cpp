// The shell's own checks after the page's report: each runs only while nothing has failed.
#include "prisk_shell/smoke_report.hpp"

#include <gtest/gtest.h>

#include "fake_windows.hpp"
#include "temp_dir.hpp"

namespace app_prisk_lib::smoke {
namespace {
namespace PRISK_UNIQUE_ID {

using P = std::filesystem::path;

struct Rig {
  windows::Docs docs;
  testing::FakeWindows system{docs};
  session_testing::TempDir data;
  SessionState session{data.path()};
  windows::CurrentDoc current = windows::CurrentDoc::of(docs, "main");
  std::vector<P> printed_to;
  std::vector<std::string> printed;
  std::expected<void, std::string> pdf_result;

  Report run(std::vector<std::string> args, Report report, std::optional<std::string> pdf = std::nullopt) {
    args.insert(args.begin(), "velkora-prisk");
    const Smoke smoke(args, data.path());
    ReportServices services{system,
                            docs,
                            session,
                            current,
                            [this](const P& path) {
                              printed_to.push_back(path);
                              return pdf_result;
                            },
                            [this](const std::string& line) { printed.push_back(line); }};
    return run_checks(smoke, std::move(report), pdf, services);
  }
};

const Report page_ok{"Velkora Prisk 3.14159.0", R"({"ok":{"dirty":false}})", std::nullopt};

TEST(SmokeReport, ThePagesFailureSkipsEveryCheck) {
  Rig r;
  session_testing::put_file(r.data / "a.pptx", "PK");
  const Report broken{std::nullopt, std::nullopt, "Error: no bridge"};
  Report got = r.run({"--smoke", "a.pptx", "a.pptx"}, broken, "/tmp/x.pdf");
  EXPECT_EQ(got.error, "Error: no bridge");
  EXPECT_TRUE(r.printed_to.empty());
  EXPECT_EQ(r.system.sleeps, 0);
  EXPECT_TRUE(r.printed.empty());
}

TEST(SmokeReport, APdfFailureIsReportedAndStopsTheRest) {
  Rig r;
  session_testing::put_file(r.data / "a.pptx", "PK");
  r.pdf_result = std::unexpected("not an absolute path: x.pdf");
  Report got = r.run({"--smoke", "a.pptx"}, page_ok, "x.pdf");
  EXPECT_EQ(r.printed_to, std::vector<P>{"x.pdf"});  // as given, not resolved
  EXPECT_EQ(got.error, "PDF: not an absolute path: x.pdf");
  EXPECT_EQ(r.system.sleeps, 0);
}

TEST(SmokeReport, TheFirstFileMustBeShownBoundAndRecent) {
  Rig r;
  const P a = r.data / "a.pptx";
  session_testing::put_file(a, "PK");
  r.system.add("main", a, "a.pptx – Velkora Prisk");

  // Not on the recent list: retried for a minute, then the last failure.
  Report late = r.run({"--smoke", "a.pptx"}, page_ok);
  EXPECT_EQ(late.error, "open with a file: " + a.string() + " is not on the recent list []");
  EXPECT_GT(r.system.sleeps, 290);

  ASSERT_TRUE(r.session.record(a.string()));
  r.system.sleeps = 0;
  Report good = r.run({"--smoke", "a.pptx"}, page_ok);
  EXPECT_EQ(good.error, std::nullopt);
  EXPECT_EQ(r.system.sleeps, 0);
  EXPECT_TRUE(r.printed.empty());  // one file: no window checks

  // Without the switch nothing is checked.
  r.current.doc->binding.set(std::nullopt);
  EXPECT_EQ(r.run({"a.pptx"}, page_ok).error, std::nullopt);
}

TEST(SmokeReport, TwoFilesAddTheWindowChecks) {
  Rig r;
  const P a = r.data / "a.pptx", b = r.data / "b.pptx";
  session_testing::put_file(a, "PK");
  session_testing::put_file(b, "PK");
  ASSERT_TRUE(r.session.record(a.string()));
  r.system.add("main", a, "a.pptx – Velkora Prisk");
  r.system.add("doc-1", b, "b.pptx – Velkora Prisk");
  Report good = r.run({"--smoke", "a.pptx", "b.pptx"}, page_ok);
  EXPECT_EQ(good.error, std::nullopt);
  EXPECT_EQ(r.printed, std::vector<std::string>{"windows doc-1+main \u2192 doc-1 closed, main kept"});

  // doc-1 is gone now: the window checks fail.
  Report bad = r.run({"--smoke", "a.pptx", "b.pptx"}, page_ok);
  EXPECT_EQ(bad.error, "one window per document: 1 windows open for 2 documents");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib::smoke
