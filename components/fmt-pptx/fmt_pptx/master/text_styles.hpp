#pragma once
// The text formatting a master hands down level by level: its text styles (p:txStyles), the list
// styles (a:lstStyle) of its and its layouts' placeholders, and a placeholder's body properties with
// its vertical-text flag.
#include <utility>
#include <vector>

#include "core_model/run_properties.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/master/level_style.hpp"
#include "model_prisk/master/text_styles.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::master {

// The built-in styles without p:txStyles. A class whose list element is missing keeps its built-in
// levels; a present list has nine levels, a missing level repeating the one above it (a missing
// first level is the built-in first level).
model_prisk::master::TextStyles read_text_styles(const xml::El* tx_styles, warn::Warnings& warnings);

// The nine levels of a list (a:lvl1pPr to a:lvl9pPr, as in p:defaultTextStyle): a missing level
// repeats the one above it, a missing first level is `first`.
std::vector<model_prisk::master::LevelStyle> read_level_list(const xml::El& list,
                                                             const model_prisk::master::LevelStyle& first,
                                                             warn::Warnings& warnings);

// One a:lvlNpPr: its paragraph properties, the run properties of its a:defRPr, marL and indent.
model_prisk::master::LevelStyle read_level(const xml::El& level, warn::Warnings& warnings);

struct Lvl1 {
  model_prisk::text::TextParagraphProps paragraph;
  core_model::run::RunProperties run;
};

// txBody/lstStyle/lvl1pPr without its margins; empty when any of them is missing.
Lvl1 lst_style_lvl1(const xml::El* tx_body, warn::Warnings& warnings);

// Levels 2 to 9 of txBody/lstStyle, entry i for level i + 2: empty levels stand where a later one
// is set, trailing empty ones are dropped.
std::vector<model_prisk::master::LevelStyle> lst_style_levels(const xml::El* tx_body, warn::Warnings& warnings);

struct BodyOf {
  model_prisk::text::BodyProps props;
  bool vertical = false;
};

// txBody/bodyPr read over `base`. Its vert attribute is taken out of the properties: any value but
// "horz" makes the placeholder vertical, and the properties keep the base's direction.
BodyOf body_pr_of(const xml::El* tx_body, const model_prisk::text::BodyProps& base, bool vertical,
                  warn::Warnings& warnings);

}  // namespace fmt_pptx::master
