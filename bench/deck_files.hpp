#pragma once
// The real decks a benchmark reads: every .pptx file of the folder that PRISK_BENCH_DECKS names
// (scripts/bench names the corpus when it lies beside the checkout), or, without it, the small
// decks kept in the checkout (the fuzz targets' seed decks and the window benchmarks' deck, found
// from PRISK_BENCH_SOURCE_DIR, set by the build), so that the benchmark runs from any clone.
// Sorted by name; read once.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench_deck {

struct DeckFile {
  std::string name;   // the file's name
  std::string bytes;  // the whole file
};

// Every .pptx file of the folders, or every one but those whose name ends in "-stored.pptx" (the
// fuzz seeds with every entry stored: their floor compresses nothing).
enum class Which : unsigned char { Every, NotStored };

inline std::vector<DeckFile> files_in(const std::vector<std::filesystem::path>& folders, Which which) {
  std::vector<DeckFile> decks;
  for (const auto& folder : folders) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (entry.path().extension() != ".pptx") continue;
      if (which == Which::NotStored && entry.path().filename().string().ends_with("-stored.pptx")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream out;
      out << in.rdbuf();
      decks.push_back({entry.path().filename().string(), out.str()});
    }
  }
  std::ranges::sort(decks, {}, &DeckFile::name);
  return decks;
}

inline const std::vector<DeckFile>& deck_files() {
  static const std::vector<DeckFile> decks = [] {
    if (const char* folder = std::getenv("PRISK_BENCH_DECKS"); folder && *folder)
      return files_in({folder}, Which::Every);
    return files_in({PRISK_BENCH_SOURCE_DIR "/fuzz/corpus/pptx", PRISK_BENCH_SOURCE_DIR "/bench/window/fixtures"},
                    Which::NotStored);
  }();
  return decks;
}

}  // namespace bench_deck
