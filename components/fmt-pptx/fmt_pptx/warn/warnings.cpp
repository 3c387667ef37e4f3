#include "fmt_pptx/warn/warnings.hpp"

namespace fmt_pptx::warn {

std::string ReaderWarning::line() const {
  if (count == 1) return text;
  return text + " (" + std::to_string(count) + "x)";
}

void Warnings::add(const Note& note) {
  std::string text = note.text();
  if (auto it = index_.find(text); it != index_.end()) {
    ++records_[it->second].count;
    return;
  }
  ReaderWarning record{std::string(name_of(note.code)), text, {}, 1};
  for (const auto& [name, value] : note.params) record.params[name] = value;
  index_.emplace(std::move(text), records_.size());
  records_.push_back(std::move(record));
}

FinishedWarnings Warnings::finish() && {
  FinishedWarnings out;
  out.lines.reserve(records_.size());
  for (const auto& r : records_) out.lines.push_back(r.line());
  out.records = std::move(records_);
  index_.clear();
  return out;
}

}  // namespace fmt_pptx::warn
