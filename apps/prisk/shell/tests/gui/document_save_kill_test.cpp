// The program killed while it saves a document: velkora-prisk-testpage started as its own process,
// under a umask of 0, on a file whose page saves it in place again and again. Each kill comes as a
// save's temporary file appears beside the document. The document is then always one whole version
// (the first or a saved one), and the next start's first save removes the temporary file the kill
// left. The per-user folder the program wrote meanwhile is its owner's alone, its files as well.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "test_program.hpp"

namespace {

namespace fs = std::filesystem;
using gui_test::wait_for;
using namespace std::chrono_literals;

constexpr std::string_view kDocument = "document-saves.pptx";
constexpr std::size_t kSavedLength = 8 * 1024 * 1024 - 2;  // what the page saves: one letter repeated

// The temporary files of the document's saves in its folder.
std::vector<fs::path> temporaries(const fs::path& folder) {
  std::vector<fs::path> out;
  const std::string prefix = "." + std::string(kDocument) + ".";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
  return out;
}

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the document holds one whole version: the deck first opened, or one saved letter repeated.
bool whole(const fs::path& file, const std::string& first) {
  const std::string text = bytes_of(file);
  if (text == first) return true;
  return text.size() == kSavedLength && text.find_first_not_of(text[0]) == std::string::npos && text[0] >= 'a' &&
         text[0] <= 'z';
}

mode_t mode_of(const fs::path& p) {
  struct stat st{};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

TEST(Program, KilledWhileSavingADocumentItKeepsItWholeAndTheNextSaveClearsTheLeftover) {
  gui_test::TestProgram program("prisk-save-kill");
  ASSERT_EQ(program.problem(), "");
  const fs::path folder = program.root() / "docs";
  const fs::path data = program.data();
  fs::create_directories(folder);
  const fs::path document = folder / kDocument;
  // A real deck, which the page opens (binding the window to the file) before it saves.
  fs::copy_file(fs::path(PRISK_CORPUS) / "pptx" / "tbl-cell.pptx", document);
  fs::permissions(document, fs::perms::owner_write, fs::perm_options::add);
  const std::string first = bytes_of(document);
  const std::vector<std::string> arguments = {document.string()};

  // Killed as a save's temporary file appears, until a kill leaves one behind.
  std::vector<fs::path> left;
  for (int round = 0; round < 10 && left.empty(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(program.start(arguments, true), "");
    ASSERT_TRUE(wait_for([&] { return !temporaries(folder).empty(); })) << "the page never saved";
    program.kill();
    EXPECT_TRUE(whole(document, first)) << "torn document";
    left = temporaries(folder);
  }
  ASSERT_FALSE(left.empty()) << "no kill landed in the middle of a save";

  // The next start saves again; its first save removes what the kill left.
  ASSERT_EQ(program.start(arguments, true), "");
  EXPECT_TRUE(wait_for([&] {
    for (const fs::path& p : left)
      if (fs::exists(p)) return false;
    return true;
  })) << "the leftover "
      << left.front() << " is still there";
  program.kill();
  EXPECT_TRUE(whole(document, first));

  // The per-user folder (the recent list names the document) is private despite the umask.
  EXPECT_EQ(mode_of(data), 0700u);
  int files = 0;
  for (const auto& e : fs::directory_iterator(data)) {
    if (!e.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(mode_of(e.path()), 0600u) << e.path();
  }
  EXPECT_GT(files, 0);
}

}  // namespace
