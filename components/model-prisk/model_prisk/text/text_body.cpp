/*
 * Finds characters a saved file cannot keep, either dropping them or refusing the text, with one
 * shared test for both, and handles empty text bodies.
 */
#include "model_prisk/text/text_body.hpp"

#include <cstdio>

#include "base/utf8.hpp"

namespace model_prisk::text {

namespace {

// Below U+0020 only tab, line feed and vertical tab are kept; a carriage return is not.
bool unkept(char32_t c) { return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\v') || c == 0xFFFE || c == 0xFFFF; }

}  // namespace

bool drop_unkept_characters(std::string& text) {
  std::string kept;
  bool dropped = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    // The loop relies on decode moving i past the character, so start to i is its byte range,
    // copied unchanged when kept.
    if (unkept(base::utf8::decode(text, i))) dropped = true;
    else kept.append(text, start, i - start);
  }
  if (dropped) text = std::move(kept);
  return dropped;
}

Refusal unkept_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = base::utf8::decode(text, i);
    if (unkept(c)) {
      char code[16];
      // An unkept character is at most U+FFFF, so the code takes six characters and a terminator,
      // well within the buffer.
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      return "text holds the control character " + std::string(code) + ", which a saved file cannot keep";
    }
  }
  return std::nullopt;
}

Refusal TextBody::check_characters() const {
  for (const auto& p : paragraphs)
    for (const auto& r : p.runs)
      if (auto refused = unkept_character(r.text)) return refused;
  return std::nullopt;
}

void TextBody::normalize() {
  if (paragraphs.empty()) paragraphs.emplace_back();
}

// Paragraphs do not count as content: a body of several paragraphs whose runs are all empty is
// still empty.
bool TextBody::is_empty() const {
  for (const auto& p : paragraphs)
    for (const auto& r : p.runs)
      if (!r.text.empty()) return false;
  return true;
}

bool TextBody::operator==(const TextBody&) const = default;

}  // namespace model_prisk::text

JSON_CODEC_DEFINE(model_prisk::text::TextBody)
