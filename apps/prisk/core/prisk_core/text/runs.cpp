// Cutting and joining runs at character positions.
#include "prisk_core/text/runs.hpp"

#include <iterator>
#include <utility>

#include "base/utf8.hpp"

namespace prisk_core::text {

using model_prisk::text::TextParagraph;
using model_prisk::text::TextRun;

std::size_t paragraph_length(const TextParagraph& paragraph) {
  std::size_t length = 0;
  // Characters, not bytes: "é" in UTF-8 takes two bytes but adds one.
  for (const TextRun& run : paragraph.runs) length += base::utf8::count(run.text);
  return length;
}

std::size_t split_at(TextParagraph& paragraph, std::size_t p) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < paragraph.runs.size(); ++i) {
    // A run already starting at p needs no cut; among empty runs at p the first is given.
    if (start == p) return i;
    TextRun& run = paragraph.runs[i];
    const std::size_t count = base::utf8::count(run.text);
    if (p > start && p < start + count) {
      if (run.field) return i;
      // The test above keeps p - start below count, so the offset exists. In "héllo" position 2 is
      // byte 3, since "é" takes two.
      const std::size_t cut = *base::utf8::byte_offset(run.text, p - start);
      TextRun rest{.props = run.props, .text = run.text.substr(cut), .field = std::nullopt, .hyperlink = run.hyperlink};
      run.text.resize(cut);
      // The insertion may move the runs in memory and leave the reference run dangling, so it
      // comes after the last use of it.
      paragraph.runs.insert(paragraph.runs.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(rest));
      return i + 1;
    }
    start += count;
  }
  return paragraph.runs.size();
}

void merge_runs(TextParagraph& paragraph) {
  // Empty runs go first, so that one lying between two alike runs does not keep them apart. A
  // paragraph of nothing else ends up without runs.
  std::erase_if(paragraph.runs, [](const TextRun& run) { return run.text.empty() && !run.field; });
  std::vector<TextRun> merged;
  merged.reserve(paragraph.runs.size());
  for (TextRun& run : paragraph.runs) {
    if (!merged.empty()) {
      TextRun& kept = merged.back();
      if (!kept.field && !run.field && !run.text.empty() && kept.props == run.props &&
          kept.hyperlink == run.hyperlink) {
        kept.text += run.text;
        continue;
      }
    }
    merged.push_back(std::move(run));
  }
  paragraph.runs = std::move(merged);
}

void set_run_link(TextParagraph& paragraph, std::size_t from, std::size_t to,
                  const std::optional<model_prisk::link::Hyperlink>& link) {
  if (from >= to) return;
  // The range is not checked here: a position past the end gives the number of runs, so the loop
  // stays within them.
  const std::size_t first = split_at(paragraph, from);
  const std::size_t last = split_at(paragraph, to);
  for (std::size_t i = first; i < last; ++i) paragraph.runs[i].hyperlink = link;
  merge_runs(paragraph);
}

}  // namespace prisk_core::text
