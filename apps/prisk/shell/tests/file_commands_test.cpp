// The file commands over real files in a temporary folder, with a scripted dialog in place of the
// desktop's file chooser (which needs a person).
#include "prisk_shell/file_commands.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <deque>
#include <stdexcept>

#include "base/base64.hpp"
#include "json/json.hpp"
#include "prisk_core/dispatch/dispatch.hpp"
#include "prisk_shell/dispatch.hpp"
#include "temp_dir.hpp"

namespace app_prisk_lib {
namespace {
namespace PRISK_UNIQUE_ID {

namespace fs = std::filesystem;
using session_testing::file_text;
using session_testing::put_file;
using session_testing::TempDir;

// Answers each dialog with the next scripted answer (none: the user cancelled) and keeps what it
// was asked. Asked with nothing scripted, it fails like a broken dialog service.
struct ScriptedDialog : DialogService {
  // An empty optional in the queue is a cancelled dialog; an empty queue is a dialog the test did
  // not expect.
  std::deque<std::optional<DialogAnswer>> answers;
  std::vector<DialogRequest> asked;
  std::optional<DialogAnswer> ask(const DialogRequest& request) override {
    // Recorded before the script is looked at, so asked also counts the calls that go on to throw.
    asked.push_back(request);
    if (answers.empty()) throw std::runtime_error("no dialog expected");
    // The answer is moved out first because pop_front destroys the element that front refers to.
    auto a = std::move(answers.front());
    answers.pop_front();
    return a;
  }
};

// Runs commands against a real session and document with a scripted dialog. The order of the
// members matters: session is built from data, and services refers to dialog, session and doc, so
// each must be declared before its user.
struct Files : ::testing::Test {
  TempDir dir;
  // The session's own files live apart from the decks, so tests can count the entries of dir or
  // expect it to be empty.
  TempDir data;
  SessionState session{data.path()};
  windows::Doc doc;
  ScriptedDialog dialog;
  // True lets this window open the file; false stands for a file that another window already
  // shows.
  bool here = true;  // what routing answers
  std::vector<fs::path> routed;
  // The lambda captures the fixture and reads here on each call, so a test can change the routing
  // between two runs.
  FileServices services{dialog, session, doc, [this](const fs::path& p) {
                          routed.push_back(p);
                          return here;
                        }};

  // Folds both outcomes into one JSON text, under "ok" or "err", so that a single comparison
  // checks the result and its kind. The args must be well-formed JSON, as the parse is
  // dereferenced unchecked.
  std::string run(Command c, std::string_view args) {
    const Answer a = run_file_command(c, *json::parse(args, 64), services);
    return a ? "{\"ok\":" + json::to_text(*a) + "}" : "{\"err\":" + json::to_text(a.error()) + "}";
  }
  std::vector<std::string> recent_paths() {
    std::vector<std::string> out;
    // Held in a local for the length of the loop: dereferenced straight in the range expression, a
    // temporary result could be gone before the first step.
    const auto list = session.recent_list();
    for (const auto& e : *list) out.push_back(e.path.value_or("?"));
    return out;
  }
  // The base64 text is pasted in without escaping, so it must hold no quote or backslash.
  // Malformed base64 such as "ab$=" still makes valid JSON and reaches the decoder.
  static std::string save_args(std::string_view base64, bool save_as = false) {
    return R"({"suggestedName":"Deck.pptx","bytesBase64":")" + std::string(base64) + R"(","saveAs":)" +
           (save_as ? "true" : "false") + "}";
  }
};

// Builds the same shape as run does for a failure, with the message escaped by the same
// serializer.
std::string err_of(std::string_view text) { return "{\"err\":" + json::to_text(json::Value(std::string(text))) + "}"; }

// Three saves in a row, each relying on the binding the one before it left: unbound, bound, then
// "saveAs" from the bound file.
TEST_F(Files, SaveWritesTheBoundFileOrAsksWhereToWrite) {
  const fs::path bound = dir / "sub" / "old.pptx";
  put_file(bound, "old");
  // Unbound: the dialog is asked, with the PPTX filter and the suggested name, and no folder.
  dialog.answers.push_back(DialogAnswer(bound));
  EXPECT_EQ(run(Command::SaveFile, save_args("bmV3")),
            R"({"ok":{"path":")" + bound.string() + R"(","name":"old.pptx"}})");
  ASSERT_EQ(dialog.asked.size(), 1u);
  // The last member, the folder, is empty because nothing is bound yet and this fixture sets no
  // documents folder.
  EXPECT_EQ(dialog.asked[0], (DialogRequest{DialogKind::Save, std::nullopt, "PowerPoint presentation", "pptx",
                                            "Deck.pptx", std::nullopt}));
  EXPECT_EQ(file_text(bound), "new");
  EXPECT_EQ(doc.binding.current(), bound);
  EXPECT_EQ(recent_paths(), std::vector<std::string>{bound.string()});

  // Bound: written in place without a dialog.
  EXPECT_EQ(run(Command::SaveFile, save_args("YWdhaW4=")),
            R"({"ok":{"path":")" + bound.string() + R"(","name":"old.pptx"}})");
  // The count is still 1 from the first save, which shows that no second dialog was opened.
  EXPECT_EQ(dialog.asked.size(), 1u);
  EXPECT_EQ(file_text(bound), "again");

  // "saveAs": the dialog starts in the bound file's folder; the shell adds no extension.
  const fs::path copy = dir / "copy";
  // Answered as a file URL this time, so the conversion to a path is covered on the way to a save.
  dialog.answers.push_back(DialogAnswer(DialogUrl{"file://" + copy.string()}));
  EXPECT_EQ(run(Command::SaveFile, R"({"suggestedName":"Deck.pptx","bytesBase64":"eA==","saveAs":true,)"
                                   R"("dialog":{"title":"Speichern","filterName":"Präsentation"}})"),
            R"({"ok":{"path":")" + copy.string() + R"(","name":"copy"}})");
  // The folder is that of the file bound before this save, "sub", not that of the chosen copy,
  // which is bound only afterwards.
  EXPECT_EQ(dialog.asked.back(),
            (DialogRequest{DialogKind::Save, "Speichern", "Präsentation", "pptx", "Deck.pptx", dir.path() / "sub"}));
  EXPECT_EQ(file_text(copy), "x");
  EXPECT_EQ(doc.binding.current(), copy);
  // The latest save comes first, and the two saves of the first file left a single entry.
  EXPECT_EQ(recent_paths(), (std::vector<std::string>{copy.string(), bound.string()}));
}

// A file of another kind (a template, a macro-enabled presentation) is not written over with a
// presentation: the save asks where to write, beside the file, offering the suggested .pptx name.
TEST_F(Files, SavingOverAFileOfAnotherKindAsksWhereToWrite) {
  // One name has its extension in capitals, to cover that spelling as well.
  for (const char* name : {"t.potx", "m.PPTM", "s.ppsx"}) {
    SCOPED_TRACE(name);
    const fs::path bound = dir / name;
    put_file(bound, "old");
    doc.binding.set(bound);
    // Each of these dialogs is cancelled, so the answer is null and both the old bytes and the
    // binding must stay.
    dialog.answers.push_back(std::nullopt);
    EXPECT_EQ(run(Command::SaveFile, save_args("bmV3")), R"({"ok":null})");
    ASSERT_FALSE(dialog.asked.empty());
    EXPECT_EQ(dialog.asked.back(), (DialogRequest{DialogKind::Save, std::nullopt, "PowerPoint presentation", "pptx",
                                                  "Deck.pptx", dir.path()}));
    EXPECT_EQ(file_text(bound), "old");
    EXPECT_EQ(doc.binding.current(), bound);
  }
  // The presentation it is saved as is then written in place.
  const fs::path saved = dir / "t.pptx";
  // The window is still bound to s.ppsx from the last pass, so this save asks again. Its answer,
  // t.pptx, becomes the binding, which lets the next save go without a dialog.
  dialog.answers.push_back(DialogAnswer(saved));
  EXPECT_EQ(run(Command::SaveFile, save_args("bmV3")),
            R"({"ok":{"path":")" + saved.string() + R"(","name":"t.pptx"}})");
  EXPECT_EQ(run(Command::SaveFile, save_args("YWdhaW4=")),
            R"({"ok":{"path":")" + saved.string() + R"(","name":"t.pptx"}})");
  // Three cancelled dialogs and the one that chose t.pptx; the last save added none.
  EXPECT_EQ(dialog.asked.size(), 4u);
  EXPECT_EQ(file_text(saved), "again");
}

TEST_F(Files, SaveAndExportDialogsStartInTheFilesFolderElseInTheDocumentsFolder) {
  // Neither this folder nor the bound file is created: the paths only have to show up in the
  // request, and every dialog here is cancelled before anything is written.
  const fs::path documents = dir / "Documents";
  const fs::path bound = dir / "decks" / "talk.pptx";
  services.documents = documents;
  const std::string export_args = R"({"suggestedName":"a.thmx","bytesBase64":"","filterName":"T","extension":"thmx"})";
  struct Case {
    const char* what;
    std::optional<fs::path> binding;
    Command command;
    std::string args;
    fs::path folder;
  };
  // The binding decides the folder for a save and an export alike: the bound file's parent if
  // there is one, otherwise the documents folder.
  const Case cases[] = {
      {"a plain save of a new or recovered deck", std::nullopt, Command::SaveFile, save_args(""), documents},
      {"save as of a deck from a file", bound, Command::SaveFile, save_args("", true), bound.parent_path()},
      {"an export of a new deck", std::nullopt, Command::ExportFile, export_args, documents},
      {"an export of a deck from a file", bound, Command::ExportFile, export_args, bound.parent_path()},
  };
  for (const Case& c : cases) {
    // Set in every pass, with an empty value to unbind, so that no case inherits the binding of
    // the one before.
    doc.binding.set(c.binding);
    dialog.answers.push_back(std::nullopt);
    EXPECT_EQ(run(c.command, c.args), R"({"ok":null})") << c.what;
    EXPECT_EQ(dialog.asked.back().folder, c.folder) << c.what;
  }
}

TEST_F(Files, ACancelledDialogChangesNothing) {
  const fs::path bound = dir / "a.pptx";
  doc.binding.set(bound);
  // The save passes saveAs as true because the window is bound; a plain save would write in place
  // and never ask.
  const std::pair<Command, std::string> calls[] = {
      {Command::SaveFile, save_args("eA==", true)},
      {Command::ExportFile, R"({"suggestedName":"a.png","bytesBase64":"eA==","filterName":"PNG","extension":"png"})"},
      {Command::OpenFileDialog, "{}"},
  };
  for (const auto& [command, args] : calls) {
    dialog.answers.push_back(std::nullopt);
    EXPECT_EQ(run(command, args), R"({"ok":null})") << args;
  }
  EXPECT_EQ(dialog.asked.size(), 3u);
  // The bound file was never created, so any entry here would come from one of the cancelled
  // commands.
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_EQ(doc.binding.current(), bound);
  EXPECT_TRUE(recent_paths().empty());
  EXPECT_TRUE(routed.empty());
}

TEST_F(Files, BytesThatDoNotDecodeNeverTouchTheFile) {
  const fs::path target = dir / "keep.pptx";
  put_file(target, "precious");
  doc.binding.set(target);
  // Four ways to be malformed: a length that is not a multiple of 4, a character outside the
  // alphabet, padding in the middle, and two padded groups run together.
  for (std::string_view bad : {"abc", "ab$=", "a=bc", "YQ==YQ=="}) {
    // A plain save of the bound file, which must fail in the decoder before the file is opened for
    // writing.
    const std::string answer = run(Command::SaveFile, save_args(bad));
    EXPECT_TRUE(answer.starts_with(R"({"err":"invalid base64: )")) << bad << " " << answer;
    // Through the dialog the bytes are decoded once the user has chosen the file.
    dialog.answers.push_back(DialogAnswer(target));
    EXPECT_TRUE(run(Command::SaveFile, save_args(bad, true)).starts_with(R"({"err":"invalid base64: )")) << bad;
  }
  EXPECT_EQ(file_text(target), "precious");
  EXPECT_EQ(fs::directory_iterator(dir.path())->path(), target);  // no temporary file left either
  EXPECT_TRUE(recent_paths().empty());
  // An empty text is an empty file.
  EXPECT_EQ(run(Command::SaveFile, save_args("")),
            R"({"ok":{"path":")" + target.string() + R"(","name":"keep.pptx"}})");
  EXPECT_EQ(file_text(target), "");
}

TEST_F(Files, AFailedWriteKeepsTheOldFileAndOffersNoDialog) {
  // The folder of the bound file is gone.
  doc.binding.set(dir / "gone" / "a.pptx");
  // Nothing is scripted, so falling back to a dialog would answer "file dialog failed" instead of
  // this i/o error.
  EXPECT_EQ(run(Command::SaveFile, save_args("eA==")), err_of("i/o error: No such file or directory"));

  // The disk takes only a few bytes (a file-size limit binds root as well): the write fails half way.
  const fs::path target = dir / "a.pptx";
  put_file(target, "old bytes");
  doc.binding.set(target);
  // By default this signal ends the process when a write passes the limit. Ignored, it leaves the
  // write to fail with an error code that the save can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered, because an ordinary process could not raise a lowered hard
  // limit again. The payload, "longer than four bytes", is 22 bytes, so it cannot fit into 4.
  small.rlim_cur = 4;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The limit holds for the whole process, so only this call runs under it. The checks wait until
  // it is lifted, since their own output may go to a file.
  const std::string answer = run(Command::SaveFile, save_args("bG9uZ2VyIHRoYW4gZm91ciBieXRlcw=="));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(answer, err_of("i/o error: File too large"));
  EXPECT_TRUE(dialog.asked.empty());
  EXPECT_EQ(file_text(target), "old bytes");
  // The single entry is the target itself: the partly written temporary file was removed after the
  // failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  EXPECT_EQ(doc.binding.current(), target);
  EXPECT_TRUE(recent_paths().empty());
}

// A file that may not be written is not replaced, though its folder would let the save rename over
// it: the save is refused as writing it is (the page then offers Save As), and the file stays whole.
TEST_F(Files, AReadOnlyFileIsNotReplaced) {
  const fs::path target = dir / "locked.pptx";
  const fs::path link = dir / "to-locked.pptx";
  put_file(target, "old bytes");
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The link's text is relative, so it resolves against the folder the link is in.
  fs::create_symlink("locked.pptx", link);
  // Bound through the link, the save must still be refused: what counts is the mode of the file
  // the link leads to.
  for (const fs::path& bound : {target, link}) {
    doc.binding.set(bound);
    EXPECT_EQ(run(Command::SaveFile, save_args("bmV3")), err_of("i/o error: Permission denied")) << bound;
    EXPECT_TRUE(dialog.asked.empty());
    EXPECT_EQ(file_text(target), "old bytes");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(doc.binding.current(), bound);
  }
  // The two entries are the file and its link.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2) << "no temporary left";
  EXPECT_TRUE(recent_paths().empty());

  // Once it may be written again, the same save goes through.
  fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
  // The loop left the window bound to the link, so the file itself is bound again here.
  doc.binding.set(target);
  EXPECT_EQ(run(Command::SaveFile, save_args("bmV3")),
            R"({"ok":{"path":")" + target.string() + R"(","name":"locked.pptx"}})");
  EXPECT_EQ(file_text(target), "new");
}

// The window is bound to a link. The save must replace the file behind it and still answer with
// the link's path and name.
TEST_F(Files, AReplacedFileKeepsItsModeAndItsLinks) {
  const fs::path real = dir / "real.pptx";
  const fs::path link = dir / "link.pptx";
  put_file(real, "old");
  // Mode 0640 is set explicitly so that a replacement that kept the mode it was created with would
  // be noticed.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.pptx", link);
  doc.binding.set(link);
  EXPECT_EQ(run(Command::SaveFile, save_args("bmV3")),
            R"({"ok":{"path":")" + link.string() + R"(","name":"link.pptx"}})");
  // Renaming the new file onto the bound path itself would turn the link into a regular file; the
  // save has to follow the link first.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(file_text(real), "new");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A save removes the temporary files that saves of the same file cut short left beside it, and
// nothing else: not another file's, not a name of another form, not a link or what it points to.
TEST_F(Files, ASaveRemovesTheTemporaryFilesEarlierSavesOfItsFileLeft) {
  const fs::path target = dir / "big.pptx";
  put_file(target, "old");
  put_file(dir / "victim", "kept");
  // The form that is cleaned up: a dot, the file's full name, a dot, then exactly six letters or
  // digits.
  const std::vector<std::string> leftovers = {".big.pptx.a1B2c3", ".big.pptx.ZZZZZZ"};
  // Each name misses the form in one way: another file's name, five characters, seven, a hyphen
  // among the six, no leading dot, no dot before the six. The last is the file that the link below
  // points to.
  const std::vector<std::string> kept = {
      ".other.pptx.a1B2c3", ".big.pptx.a1B2c", ".big.pptx.a1B2c34", ".big.pptx.a1-2c3", "big.pptx.a1B2c3",
      ".big.pptxa1B2c3",    "victim"};
  for (const auto& name : leftovers) put_file(dir / name, "torn");
  for (const auto& name : kept)
    if (name != "victim") put_file(dir / name, "not ours");
  // This name does fit the form, as does the folder's below, so only their being no regular files
  // spares them.
  fs::create_symlink("victim", dir / ".big.pptx.L1nk00");
  fs::create_directories(dir / ".big.pptx.D1r000");
  doc.binding.set(target);

  EXPECT_EQ(run(Command::SaveFile, save_args("bmV3")),
            R"({"ok":{"path":")" + target.string() + R"(","name":"big.pptx"}})");
  EXPECT_EQ(file_text(target), "new");
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_TRUE(fs::is_symlink(dir / ".big.pptx.L1nk00"));
  EXPECT_TRUE(fs::is_directory(dir / ".big.pptx.D1r000"));
  // Checks the content as well as the existence, so a cleanup that wrote or truncated through the
  // link would be seen.
  EXPECT_EQ(file_text(dir / "victim"), "kept");
}

TEST_F(Files, ExportAnswersOnlyTheNameAndLeavesBindingAndRecentAlone) {
  const fs::path out = dir / "slide 1.png";
  dialog.answers.push_back(DialogAnswer(out));
  // An export answers with a bare string, where a save answers with an object that also holds the
  // path. "iVBO" decodes to the three bytes 89 50 4E.
  EXPECT_EQ(run(Command::ExportFile,
                R"({"suggestedName":"slide.png","bytesBase64":"iVBO","filterName":"PNG image","extension":"png"})"),
            R"({"ok":"slide 1.png"})");
  EXPECT_EQ(dialog.asked[0],
            (DialogRequest{DialogKind::Save, std::nullopt, "PNG image", "png", "slide.png", std::nullopt}));
  EXPECT_EQ(file_text(out), "\x89PN");
  EXPECT_EQ(doc.binding.current(), std::nullopt);
  EXPECT_TRUE(recent_paths().empty());
  // Arguments are read before any dialog.
  EXPECT_EQ(run(Command::ExportFile, R"({"suggestedName":"a","bytesBase64":"","filterName":"PNG"})"),
            err_of("invalid args `extension` for command `export_file`: command export_file missing required key "
                   "extension"));
  // The count stays at 1: the missing `extension` was reported without asking the user for a file
  // first.
  EXPECT_EQ(dialog.asked.size(), 1u);
}

TEST_F(Files, DialogFailuresAndAddresses) {
  // Nothing is scripted, so the dialog throws; the command must turn the exception into an error
  // answer and not let it escape.
  EXPECT_EQ(run(Command::OpenFileDialog, "{}"), err_of("file dialog failed: no dialog expected"));
  dialog.answers.push_back(DialogAnswer(DialogUrl{"https://example.org/a.pptx"}));
  EXPECT_EQ(run(Command::OpenFileDialog, "{}"), err_of("the dialog returned a non-file path"));
  // Neither failure produced a path, so routing was never consulted.
  EXPECT_TRUE(routed.empty());
}

TEST_F(Files, OpeningRoutesFirstAndBindsTheSystemsPath) {
  // Shown in another window: brought forward there, not read here (it is a package, as a deck is).
  const fs::path shown = dir / "shown.pptx";
  put_file(shown, std::string("PK\x03\x04", 4));
  here = false;
  dialog.answers.push_back(DialogAnswer(shown));
  // The page gets the same null as for a cancelled dialog, so it has nothing to open in this
  // window.
  EXPECT_EQ(run(Command::OpenFileDialog, R"({"dialog":{"title":"Öffnen"}})"), R"({"ok":null})");
  EXPECT_EQ(dialog.asked[0],
            (DialogRequest{DialogKind::Open, "Öffnen", "PowerPoint presentation", "pptx", std::nullopt, std::nullopt}));
  EXPECT_EQ(routed, std::vector<fs::path>{shown});
  EXPECT_TRUE(recent_paths().empty());
  // The window that did not open the file must not hold it as bound, or a later save could go to a
  // file shown elsewhere.
  EXPECT_EQ(doc.binding.bound(), std::nullopt);

  // A name that is not UTF-8: the page sees U+FFFD, the window keeps the bytes the system gave.
  here = true;
  // The literal is split because a hex escape takes every hex digit that follows: joined, the "c"
  // of "ck" would be read as part of the escape.
  const fs::path odd = dir /
                       "d\xE9"
                       "ck.pptx";
  put_file(odd, "hi");
  dialog.answers.push_back(DialogAnswer(odd));
  EXPECT_EQ(run(Command::OpenFileDialog, "{}"), R"({"ok":{"path":")" + dir.path().string() +
                                                    "/d\xEF\xBF\xBD"
                                                    R"(ck.pptx","name":"d)"
                                                    "\xEF\xBF\xBD"
                                                    R"(ck.pptx","bytesBase64":"aGk="}})");
  // bound already names the file that was read, while current stays empty until the engine has
  // opened it, so a save cannot yet go to it.
  EXPECT_EQ(doc.binding.bound(), odd);
  // Bound, and listed among the recent files, once the engine has opened it.
  EXPECT_EQ(doc.binding.current(), std::nullopt);
  EXPECT_TRUE(recent_paths().empty());
}

TEST_F(Files, RecentOpenOnlyOpensListedFiles) {
  const fs::path listed = dir / "listed.pptx";
  const fs::path unlisted = dir / "unlisted.pptx";
  const fs::path vanished = dir / "vanished.pptx";
  // The file exists and could be read; it is refused below only because it is not in the recent
  // list.
  put_file(listed, "L");
  put_file(unlisted, "U");
  (void)session.record(vanished.string());
  (void)session.record(listed.string());

  EXPECT_EQ(run(Command::RecentOpen, R"({"path":")" + unlisted.string() + "\"}"),
            err_of("not a recent file: " + unlisted.string()));
  // The failed open also drops the entry: the list held both paths before, and only the listed
  // file remains below.
  EXPECT_EQ(run(Command::RecentOpen, R"({"path":")" + vanished.string() + "\"}"),
            err_of("i/o error: No such file or directory"));
  EXPECT_TRUE(routed.empty());  // neither was routed
  EXPECT_EQ(recent_paths(), std::vector<std::string>{listed.string()});

  // A file shown in another window answers null, with no bytes, and stays in the list.
  here = false;
  EXPECT_EQ(run(Command::RecentOpen, R"({"path":")" + listed.string() + "\"}"), R"({"ok":null})");
  here = true;
  EXPECT_EQ(run(Command::RecentOpen, R"({"path":")" + listed.string() + "\"}"),
            R"({"ok":{"path":")" + listed.string() + R"(","name":"listed.pptx","bytesBase64":"TA=="}})");
  EXPECT_EQ(doc.binding.bound(), listed);
  // Both opens of the listed file were routed, the one that was sent to another window and the one
  // that was read here.
  EXPECT_EQ(routed, (std::vector<fs::path>{listed, listed}));
  EXPECT_EQ(recent_paths(), std::vector<std::string>{listed.string()});
}

TEST_F(Files, LaunchDocumentsSortTheQueue) {
  // The capital extension still counts as a presentation; only the .txt file is unsupported.
  const fs::path a = dir / "a.pptx", b = dir / "b.PPTX", c = dir / "c.txt";
  put_file(a, "A");
  put_file(b, "B");
  put_file(c, "C");
  struct Case {
    bool open;
    std::string answer;
    std::vector<std::string> recent;
  };
  // With open set, the first presentation is read and the second is named in notOpened and added
  // to the recent files. The opened one is not listed yet, as the engine has not opened it.
  // Without open, no presentation is reported or recorded, only the unsupported file.
  const Case cases[] = {
      {true,
       R"({"file":{"path":")" + a.string() +
           R"(","name":"a.pptx","bytesBase64":"QQ=="},"notOpened":["b.PPTX"],)"
           R"("unsupported":["c.txt"]})",
       {b.string()}},
      {false, R"({"file":null,"notOpened":[],"unsupported":["c.txt"]})", {}},
  };
  for (const Case& k : cases) {
    // Each case gets its own session and window, so the recent files and the binding of the first
    // cannot show up in the second.
    TempDir fresh;
    SessionState own{fresh.path()};
    windows::Doc window;
    FileServices s{dialog, own, window, [](const fs::path&) { return true; }};
    const fs::path queued[] = {a, b, c};
    window.queue.push(queued);
    const Answer got = run_file_command(Command::TakeLaunchDocuments,
                                        *json::parse(k.open ? R"({"open":true})" : R"({"open":false})", 8), s);
    ASSERT_TRUE(got) << json::to_text(got.error());
    EXPECT_EQ(json::to_text(*got), k.answer);
    std::vector<std::string> recent;
    const auto list = own.recent_list();
    for (const auto& e : *list) recent.push_back(*e.path);
    EXPECT_EQ(recent, k.recent) << k.open;
    // Taking empties the queue in both cases, even when no file was to be opened.
    EXPECT_TRUE(window.queue.is_empty());
    EXPECT_EQ(window.binding.bound(), k.open ? std::optional(a) : std::nullopt);
  }
  // A queued file deleted before it is taken.
  const fs::path gone = dir / "gone.pptx";
  put_file(gone, "G");
  const fs::path queued[] = {gone};
  doc.queue.push(queued);
  fs::remove(gone);
  EXPECT_EQ(run(Command::TakeLaunchDocuments, R"({"open":true})"), err_of("i/o error: No such file or directory"));
  // The deleted file left the queue although reading it failed, so the next take answers an empty
  // result and does not repeat the error.
  EXPECT_TRUE(doc.queue.is_empty());
  EXPECT_EQ(run(Command::TakeLaunchDocuments, R"({"open":true})"),
            R"({"ok":{"file":null,"notOpened":[],"unsupported":[]}})");
}

// A page that asks for it ("hold") is handed the file's name and path alone: the bytes stay with the
// window until its "openPptx" names the held file, which opens them once.
TEST_F(Files, HeldFilesStayWithTheWindowUntilItsEngineOpensThem) {
  // The engine has to open this file for real, so a separate state saves a genuine deck to supply
  // the bytes; a few made-up bytes, as in the other tests, would not do.
  windows::PriskState maker;
  const std::string saved = maker.dispatch(R"({"type":"savePptx"})", prisk_core::dispatch::dispatch_with);
  const std::string base64 = json::parse(saved, 64)->find("ok")->find("bytesBase64")->as_string();
  const auto bytes = base::base64_decode(base64);
  ASSERT_TRUE(bytes);
  const fs::path deck = dir / "deck.pptx";
  put_file(deck, std::string(bytes->begin(), bytes->end()));
  (void)session.record(deck.string());

  // What the page gets for a held file: empty bytesBase64 and the held mark, which the answers
  // without "hold" do not carry.
  const std::string held = R"({"path":")" + deck.string() + R"(","name":"deck.pptx","bytesBase64":"","held":true})";
  struct Case {
    Command command;
    std::string args;
    std::string answer;
  };
  const fs::path queued[] = {deck};
  const std::vector<Case> cases = {
      {Command::OpenFileDialog, R"({"hold":true})", "{\"ok\":" + held + "}"},
      {Command::RecentOpen, R"({"path":")" + deck.string() + R"(","hold":true})", "{\"ok\":" + held + "}"},
      {Command::TakeLaunchDocuments, R"({"open":true,"hold":true})",
       R"({"ok":{"file":)" + held + R"(,"notOpened":[],"unsupported":[]}})"},
  };
  // Every pass feeds both the dialog and the queue, though a command uses at most one of them. The
  // last pass expects an empty notOpened although the same deck has been pushed three times by
  // then.
  for (const auto& c : cases) {
    dialog.answers.push_back(DialogAnswer(deck));
    doc.queue.push(queued);
    EXPECT_EQ(run(c.command, c.args), c.answer) << c.args;
    // Drops the answer that the commands without a dialog left behind, so it cannot reach a later
    // pass.
    dialog.answers.clear();
    // The document is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; the default one would delete an object it does not own.
    const windows::CurrentDoc current{"main", std::shared_ptr<windows::Doc>(&doc, [](windows::Doc*) {})};
    const std::string reply = dispatch(R"({"type":"openPptx","name":"deck.pptx","heldFile":true,"mediaBytes":false})",
                                       current, prisk_core::dispatch::dispatch_with, &session);
    EXPECT_TRUE(reply.starts_with(R"({"ok":{"type":"opened","presentation":)")) << reply.substr(0, 200);
    EXPECT_EQ(doc.binding.current(), deck) << c.args;
    // The first open used up the held bytes, so naming the held file again is an error, and the
    // binding must survive that error.
    EXPECT_EQ(dispatch(R"({"type":"openPptx","name":"deck.pptx","heldFile":true})", current,
                       prisk_core::dispatch::dispatch_with, &session),
              R"({"err":{"code":"bad_request","message":"no file is held for this window"}})")
        << "opened once";
    EXPECT_EQ(doc.binding.current(), deck) << "the window stays bound to the file it opened";
  }
  // "hold" must be a real boolean: 1 is rejected and not taken as true.
  EXPECT_EQ(
      run(Command::TakeLaunchDocuments, R"({"open":true,"hold":1})"),
      err_of("invalid args `hold` for command `take_launch_documents`: invalid type: integer `1`, expected a boolean"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
