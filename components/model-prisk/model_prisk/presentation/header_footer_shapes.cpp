/*
 * Turns header and footer settings into placeholder shapes. After two early exits, each part that
 * is switched on gets a definition from Sources, which holding() makes into an empty shape and
 * fills with a single run. One Sources serves the whole call, so the built-in master is generated
 * at most once, and only when layout and master both lack a kind.
 */
#include "model_prisk/presentation/header_footer_shapes.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "model_prisk/text/text_field.hpp"
#include "model_prisk/text/text_paragraph.hpp"
#include "model_prisk/text/text_run.hpp"

namespace model_prisk::presentation {

namespace {

using layout::PlaceholderDef;
using layout::PlaceholderKind;

// The result points into `defs`, so it holds only while that vector is unchanged.
const PlaceholderDef* first_of(const std::vector<PlaceholderDef>& defs, PlaceholderKind kind) {
  auto it = std::ranges::find(defs, kind, &PlaceholderDef::kind);
  return it == defs.end() ? nullptr : &*it;
}

struct Sources {
  // These refer to the caller's arguments, so a Sources must not outlive the call that made it.
  const layout::Layout& layout;
  const master::SlideMaster& master;
  const SlideSize& size;
  std::optional<master::SlideMaster> builtin;  // made when first needed

  // The definition a placeholder shape of `kind` is made from. The built-in master has all three
  // header and footer kinds, so it always answers. Its definitions take the indices that files
  // give these placeholders.
  PlaceholderDef definition(PlaceholderKind kind, std::uint32_t builtin_idx) {
    // A definition found in the layout or the master keeps its own idx; `builtin_idx` applies only
    // to the last source.
    if (const PlaceholderDef* d = first_of(layout.placeholders, kind)) return *d;
    if (const PlaceholderDef* d = first_of(master.placeholders, kind)) return *d;
    // Generated for the presentation's own slide size: a 16:9 master's frames would stand off a
    // slide of another shape.
    if (!builtin) builtin = master::SlideMaster::builtin(size.width, size.height);
    PlaceholderDef d;
    // A copy, so that setting the idx leaves the kept built-in master as it was.
    if (const PlaceholderDef* found = first_of(builtin->placeholders, kind)) d = *found;
    d.kind = kind;
    d.idx = builtin_idx;
    return d;
  }
};

shape::Shape holding(const PlaceholderDef& def, text::TextRun run) {
  shape::Shape s = def.empty_shape();
  // A shape that is no auto shape, or has no text body, is returned as it is and the run is
  // dropped.
  if (auto* a = std::get_if<shape::AutoShape>(&s.kind); a != nullptr && a->text) {
    text::TextParagraph paragraph;
    paragraph.runs.push_back(std::move(run));
    // Replaces whatever paragraphs the empty shape came with, so that exactly one remains.
    a->text->paragraphs.assign(1, std::move(paragraph));
  }
  return s;
}

text::TextRun run_of(std::string text, std::optional<text::TextField> field) {
  text::TextRun run;
  run.text = std::move(text);
  run.field = std::move(field);
  return run;
}

}  // namespace

std::vector<shape::Shape> header_footer_shapes(const master::HeaderFooter& settings, const layout::Layout& layout,
                                               const master::SlideMaster& master, const SlideSize& size) {
  const bool date = !std::holds_alternative<master::HfDateOff>(settings.date);
  if (!date && !settings.footer && !settings.slide_number) return {};
  if (settings.not_on_title && layout.kind == layout::LayoutKind(layout::BuiltinLayout::Title)) return {};

  Sources sources{layout, master, size, std::nullopt};
  std::vector<shape::Shape> out;
  if (const auto* automatic = std::get_if<master::HfDateAuto>(&settings.date))
    out.push_back(holding(sources.definition(PlaceholderKind::DateTime, 10),
                          run_of("", text::TextField{text::DateTimeField{automatic->format}})));
  else if (const auto* fixed = std::get_if<master::HfDateFixed>(&settings.date))
    out.push_back(holding(sources.definition(PlaceholderKind::DateTime, 10), run_of(fixed->text, std::nullopt)));
  if (settings.footer)
    out.push_back(holding(sources.definition(PlaceholderKind::Footer, 11), run_of(*settings.footer, std::nullopt)));
  if (settings.slide_number)
    out.push_back(holding(sources.definition(PlaceholderKind::SlideNumber, 12),
                          run_of("\u2039#\u203A", text::TextField{text::SlideNumberField{}})));
  return out;
}

}  // namespace model_prisk::presentation
