#include "fmt_pptx/drawing/date_texts.hpp"

#include <utility>

namespace fmt_pptx::drawing {

namespace {
DateTexts& current_date_texts() {
  thread_local DateTexts texts;
  return texts;
}
}  // namespace

std::optional<std::string> date_text(std::uint8_t format) {
  const DateTexts& texts = current_date_texts();
  if (auto it = texts.find(format); it != texts.end()) return it->second;
  return std::nullopt;
}

DateTextsGuard::DateTextsGuard(DateTexts texts) : previous_(std::exchange(current_date_texts(), std::move(texts))) {}

DateTextsGuard::~DateTextsGuard() { current_date_texts() = std::move(previous_); }

}  // namespace fmt_pptx::drawing
