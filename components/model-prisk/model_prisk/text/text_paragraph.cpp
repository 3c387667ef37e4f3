/*
 * Builds paragraphs from plain text, giving each non-empty piece a single run whose properties are
 * left at their defaults.
 */
#include "model_prisk/text/text_paragraph.hpp"

#include <string>
#include <utility>

namespace model_prisk::text {

TextParagraph TextParagraph::plain(std::string_view text) {
  TextParagraph p;
  if (text.empty()) return p;
  TextRun run;
  run.text = std::string(text);
  p.runs.push_back(std::move(run));
  return p;
}

std::vector<TextParagraph> plain_paragraphs(std::string_view text) {
  std::vector<TextParagraph> out;
  for (;;) {
    std::size_t feed = text.find('\n');
    // Without a further feed, `npos` as the length takes the whole remainder; "a\n" gives "a",
    // then an empty paragraph.
    out.push_back(TextParagraph::plain(text.substr(0, feed)));
    if (feed == std::string_view::npos) return out;
    text.remove_prefix(feed + 1);
  }
}

}  // namespace model_prisk::text

JSON_CODEC_DEFINE(model_prisk::text::TextParagraph)
