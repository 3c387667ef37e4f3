#pragma once
// Warnings: the collector of one read. Notes are merged by their rendered text: the first note of a
// text makes a record, every later one only raises its count, whatever its code.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::warn {

// One reported warning.
struct ReaderWarning {
  std::string code;
  std::string text;
  std::map<std::string, std::string> params;  // by name; of a name given twice the later value
  std::uint64_t count = 1;

  // The text, followed by " (Nx)" when it was met N > 1 times.
  std::string line() const;

  bool operator==(const ReaderWarning&) const = default;
};

struct FinishedWarnings {
  std::vector<std::string> lines;
  std::vector<ReaderWarning> records;
};

class Warnings {
 public:
  void add(const Note& note);
  // The records in the order their texts were first seen, and a line for each.
  FinishedWarnings finish() &&;

 private:
  std::vector<ReaderWarning> records_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace fmt_pptx::warn
