#pragma once
// TextBody: the text of an auto shape or a table cell, its body properties and its paragraphs. A
// body read from JSON may hold no paragraph until it is normalized.
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/refusal.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/text_paragraph.hpp"

namespace model_prisk::text {

struct TextBody {
  BodyProps props;
  std::vector<TextParagraph> paragraphs;

  // Gives a body without paragraphs one empty paragraph; leaves any other body as it is.
  void normalize();
  // True when no run of any paragraph holds a character (a field run counts by its text alone).
  bool is_empty() const;
  // Refuses a body whose text holds a character a saved file cannot keep (see `unkept_character`).
  Refusal check_characters() const;

  // Every field compared; defined once in the library, the comparison of a whole text body being large.
  bool operator==(const TextBody&) const;
};

// Refuses a text holding a control character other than tab (U+0009), line feed (U+000A) and
// vertical tab (U+000B, a line break), or U+FFFE or U+FFFF: XML cannot carry them, so a save
// would drop them. The message names the first one.
Refusal unkept_character(std::string_view text);
// Removes those characters from `text`; true when there was one.
bool drop_unkept_characters(std::string& text);

}  // namespace model_prisk::text

template <>
struct json::Record<model_prisk::text::TextBody> {
  using T = model_prisk::text::TextBody;
  static constexpr std::string_view name = "TextBody";
  static constexpr auto members =
      json::Members{json::defaulted("props", &T::props), json::defaulted("paragraphs", &T::paragraphs)};
};
JSON_CODEC(model_prisk::text::TextBody);
