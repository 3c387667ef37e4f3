#pragma once
// TextParagraph: one paragraph, its own paragraph properties, its runs in reading order and the
// run properties of its end mark. A paragraph without runs is an empty paragraph; its end mark's
// properties (its size, mostly) are what its empty line is drawn with.
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "model_prisk/text/text_run.hpp"

namespace model_prisk::text {

struct TextParagraph {
  TextParagraphProps props;
  std::vector<TextRun> runs;
  core_model::run::RunProperties end_props = {};

  // A paragraph holding `text` in one plain run (line feeds stay inside it); no run when empty.
  static TextParagraph plain(std::string_view text);

  bool operator==(const TextParagraph&) const = default;
};

// One plain paragraph per piece of `text` cut at its line feeds: k line feeds give k + 1
// paragraphs, the empty text one paragraph without runs.
std::vector<TextParagraph> plain_paragraphs(std::string_view text);

}  // namespace model_prisk::text

template <>
struct json::Record<model_prisk::text::TextParagraph> {
  using T = model_prisk::text::TextParagraph;
  static constexpr std::string_view name = "TextParagraph";
  static constexpr auto members = json::Members{
      json::defaulted("props", &T::props,
                      json::omit_if([](const model_prisk::text::TextParagraphProps& p) { return p.is_empty(); })),
      json::defaulted("runs", &T::runs),
      json::defaulted("endProps", &T::end_props,
                      json::omit_if([](const core_model::run::RunProperties& p) { return p.is_empty(); }))};
};
JSON_CODEC(model_prisk::text::TextParagraph);
