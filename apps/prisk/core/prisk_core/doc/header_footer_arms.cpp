// The date, footer and slide number of slides: each target slide's own header and footer shapes
// (top-level placeholders of those kinds) are replaced by ones built from the settings, placed as
// the slide's layout or the master says unless the user had moved the old one. Applied to the whole
// presentation, the settings also become the master's, which new slides follow.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "model_prisk/presentation/header_footer_shapes.hpp"
#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

using model_prisk::layout::PlaceholderKind;
using model_prisk::shape::Shape;

namespace {

bool is_header_footer(const Shape& shape) {
  return shape.placeholder == PlaceholderKind::DateTime || shape.placeholder == PlaceholderKind::Footer ||
         shape.placeholder == PlaceholderKind::SlideNumber;
}

// Every listed id a slide; a repeat of the id just before it is dropped, a later one kept.
Result<std::vector<NodeId>> listed_slides(const PriskDocument& document, const command::HfTarget& target) {
  const auto& p = document.presentation;
  if (std::holds_alternative<command::HfTarget::All>(target)) return slide_ids(p);
  const auto& ids = std::get<std::vector<NodeId>>(target);
  for (NodeId id : ids)
    if (!p.slide_index(id)) return std::unexpected(PriskError{PriskError::UnknownSlide{id}});
  std::vector<NodeId> out;
  out.reserve(ids.size());
  for (NodeId id : ids)
    if (out.empty() || out.back() != id) out.push_back(id);
  return out;
}

Result<> set_header_footer(PriskDocument& document, const model_prisk::master::HeaderFooter& settings,
                           const command::HfTarget& target, Changes& changes) {
  auto& p = document.presentation;
  auto slides = listed_slides(document, target);
  if (!slides) return std::unexpected(slides.error());
  const bool all = std::holds_alternative<command::HfTarget::All>(target);
  std::optional<PriskCommand> design;
  if (all) design = document.design_snapshot();

  auto restore = document.edit_slides(*slides, changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
    auto made = model_prisk::presentation::header_footer_shapes(settings, p.layout_or_builtin(slide.layout), p.master,
                                                                p.slide_size);
    std::vector<Shape> old;
    for (const auto& shape : slide.shapes)
      if (is_header_footer(shape)) old.push_back(shape);
    std::erase_if(slide.shapes, is_header_footer);
    for (auto& shape : made) {
      const auto moved = std::ranges::find(old, shape.placeholder, &Shape::placeholder);
      if (moved != old.end()) shape.transform = moved->transform;
      slide.shapes.push_back(std::move(shape));
    }
    return document.fresh_ids(slide.id);
  });
  if (!restore || !all) return restore;
  p.master.header_footer = settings;
  changes.design = true;
  std::vector<PriskCommand> steps;
  steps.reserve(2);
  steps.push_back(std::move(*restore));
  steps.push_back(std::move(*design));
  return command::Compound{std::move(steps)};
}

}  // namespace

// Any combination of settings is taken, an empty footer text too.
Result<> exec_arm(PriskDocument& document, const command::SetHeaderFooter& command, Changes& changes) {
  const model_prisk::master::HeaderFooter settings{command.date, command.footer, command.slide_number,
                                                   command.not_on_title};
  return set_header_footer(document, settings, command.apply_to, changes);
}

static_assert(armed(command::HeaderFooterCommands{}));

}  // namespace prisk_core::doc
