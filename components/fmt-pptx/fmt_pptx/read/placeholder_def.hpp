#pragma once
// One placeholder shape of a master or layout read into its definition: frame, formatting
// defaults over the base the calling reader gives, body properties, index, prompt and level
// overrides; a date, footer or slide-number placeholder also hands over its text.
#include <optional>
#include <string>

#include "core_model/run_properties.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/layout/placeholder_def.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "model_prisk/text/text_field.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

// What a placeholder's own formatting is laid over.
struct PlaceholderBase {
  model_prisk::text::TextParagraphProps paragraph;
  core_model::run::RunProperties run;
  model_prisk::text::BodyProps body;
};

// The text of a header or footer placeholder: the runs without a field, and the first field.
struct TextAndField {
  std::string text;
  std::optional<model_prisk::text::TextField> field;
  bool operator==(const TextAndField&) const = default;
};

struct PlaceholderText {
  model_prisk::layout::PlaceholderKind kind;
  TextAndField content;
  bool operator==(const PlaceholderText&) const = default;
};

struct ReadPlaceholder {
  model_prisk::layout::PlaceholderDef def;
  // False without spPr/xfrm: the definition's transform is then all zero, for the caller to
  // supply or to drop the shape.
  bool has_frame = false;
  std::optional<PlaceholderText> text;  // for the date, footer and slide-number kinds
};

// `ph` is the shape's p:ph. Warnings come from lvl1pPr, then bodyPr, then the levels 2 to 9; the
// text and the prompt are read without any.
ReadPlaceholder read_placeholder(const xml::El& shape, const xml::El& ph, model_prisk::layout::PlaceholderKind kind,
                                 const PlaceholderBase& base, warn::Warnings& warnings);

// The shape's txBody over the default body: the runs without a field joined with nothing between
// them (across paragraphs too), and the first field in reading order. Empty without a txBody.
TextAndField text_and_field(const xml::El& shape, warn::Warnings& warnings);

// With hasCustomPrompt on and a txBody: each paragraph's run texts joined, the paragraphs joined by
// line feeds (an empty body gives the empty text). None otherwise.
std::optional<std::string> custom_prompt(const xml::El& shape, const xml::El& ph);

}  // namespace fmt_pptx::read
