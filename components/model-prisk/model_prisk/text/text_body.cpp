#include "model_prisk/text/text_body.hpp"

namespace model_prisk::text {

void TextBody::normalize() {
  if (paragraphs.empty()) paragraphs.emplace_back();
}

bool TextBody::is_empty() const {
  for (const auto& p : paragraphs)
    for (const auto& r : p.runs)
      if (!r.text.empty()) return false;
  return true;
}

bool TextBody::operator==(const TextBody&) const = default;

}  // namespace model_prisk::text

JSON_CODEC_DEFINE(model_prisk::text::TextBody)
