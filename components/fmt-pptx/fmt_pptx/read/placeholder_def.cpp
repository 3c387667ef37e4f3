/*
 * Lays a shape's own level 1 list style over the base formatting handed in, and on the way takes
 * the text of header and footer kinds. The text body is parsed separately for the definition, the
 * text and the prompt; the last two pass default body properties because they use only the runs.
 */
#include "fmt_pptx/read/placeholder_def.hpp"

#include <utility>

#include "fmt_pptx/drawing/text_body.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/master/text_styles.hpp"
#include "fmt_pptx/read/child_frame.hpp"
#include "fmt_pptx/read/placeholder_shapes.hpp"
#include "model_prisk/layout/placeholder_groups.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using model_prisk::layout::PlaceholderKind;
using xml::El;

const El* xfrm_of(const El& shape) {
  const El* sp_pr = shape.child("spPr");
  return sp_pr ? sp_pr->child("xfrm") : nullptr;
}

model_prisk::shape::Transform frame_of(const El& xfrm, warn::Warnings& w) {
  drawing::Xfrm x = drawing::read_xfrm(xfrm, w);
  return model_prisk::shape::Transform{x.x, x.y, x.cx, x.cy, rotation_of(x.rot), x.flip_h, x.flip_v};
}

}  // namespace

ReadPlaceholder read_placeholder(const El& shape, const El& ph, PlaceholderKind kind, const PlaceholderBase& base,
                                 warn::Warnings& w) {
  ReadPlaceholder read;
  auto& def = read.def;
  def.kind = kind;
  if (const El* xfrm = xfrm_of(shape)) {
    def.transform = frame_of(*xfrm, w);
    read.has_frame = true;
  }
  const El* tx_body = shape.child("txBody");
  master::Lvl1 lvl1 = master::lst_style_lvl1(tx_body, w);
  // A size in the list style wins. The first run's size only stands in for a missing one, and it
  // has to be set before lvl1.run is merged into the run defaults below.
  if (model_prisk::layout::is_header_footer(kind) && !lvl1.run.size) lvl1.run.size = first_run_size(tx_body);

  auto body = master::body_pr_of(tx_body, base.body, ph.attr("orient") == "vert", w);
  def.body_defaults = std::move(body.props);
  def.vertical = body.vertical;

  if (model_prisk::layout::is_header_footer(kind)) {
    warn::Warnings discarded;
    read.text = PlaceholderText{kind, text_and_field(shape, discarded)};
  }
  auto idx = ph.attr("idx");
  // A missing or unreadable idx becomes 0, a value that normalize_placeholder_idx does not hand
  // out to slide shapes.
  def.idx = idx ? xml::parse_u32(*idx).value_or(0) : 0;
  def.run_defaults = base.run.merged_with(lvl1.run);
  def.paragraph_defaults = base.paragraph.merged_with(lvl1.paragraph);
  // Needs the type written out as body: a p:ph without a type attribute does not count.
  def.text_only = ph.attr("type") == "body";
  def.prompt = custom_prompt(shape, ph);
  def.levels = master::lst_style_levels(tx_body, w);
  return read;
}

TextAndField text_and_field(const El& shape, warn::Warnings& w) {
  TextAndField result;
  const El* tx_body = shape.child("txBody");
  if (!tx_body) return result;
  auto body = drawing::read_text_body(*tx_body, model_prisk::text::BodyProps{}, w);
  for (auto& paragraph : body.paragraphs)
    for (auto& run : paragraph.runs) {
      // The runs "Page ", a field and " of 9" give the text "Page  of 9" and that field. The text
      // of a field run is not added, and fields after the first are passed over.
      if (!run.field) result.text += run.text;
      else if (!result.field) result.field = std::move(run.field);
    }
  return result;
}

std::optional<std::string> custom_prompt(const El& shape, const El& ph) {
  auto has_prompt = ph.attr("hasCustomPrompt");
  const El* tx_body = shape.child("txBody");
  if (!has_prompt || xml::parse_bool(*has_prompt) != true || !tx_body) return std::nullopt;
  warn::Warnings discarded;
  auto body = drawing::read_text_body(*tx_body, model_prisk::text::BodyProps{}, discarded);
  std::string prompt;
  for (std::size_t i = 0; i < body.paragraphs.size(); ++i) {
    // The line feed depends on the position, not on the text so far, so empty paragraphs keep
    // their line: A, an empty paragraph and B give A, two line feeds and B.
    if (i > 0) prompt += '\n';
    for (const auto& run : body.paragraphs[i].runs) prompt += run.text;
  }
  return prompt;
}

}  // namespace fmt_pptx::read
