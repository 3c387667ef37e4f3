// The undo host's entry: a command through the frame, then its change record.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

using command::Kind;

namespace {

// Whether the command installs whole parts of the presentation as they stand: slides, slide
// content, a slide size or a design, straight from the request.
bool installs_whole_parts(const PriskCommand& command) {
  switch (command.kind()) {
    case Kind::RestoreSlides:
    case Kind::RestoreSlideContent:
    case Kind::RestoreSlideSize:
    case Kind::RestoreDesign: return true;
    case Kind::Compound:
      for (const auto& step : std::get<command::Compound>(command).commands)
        if (installs_whole_parts(step)) return true;
      return false;
    default: return false;
  }
}

// What must still hold after such parts came from a request: the presentation would load again.
std::optional<PriskError> check_installed(const model_prisk::presentation::Presentation& p) {
  if (p.slide_size.width <= 0 || p.slide_size.height <= 0) return invalid("slide size must be positive");
  if (auto broken = check_whole(p)) return invalid(std::get<PriskError::InvalidDocument>(broken->kind).text);
  return std::nullopt;
}

}  // namespace

Result<app_common::host::Applied<patch::PriskPatch, PriskCommand>> PriskDocument::apply(const PriskCommand& command,
                                                                                        app_common::host::Run run) {
  // Replays of the document's own inverses stay unchecked and cost only what they touch.
  const Replay replay(*this, run != app_common::host::Run::Command);
  const std::vector<NodeId> before = slide_ids(presentation);
  Changes changes;
  auto inverse = exec(command, changes);
  if (!inverse) return std::unexpected(std::move(inverse.error()));

  if (!replaying_ && installs_whole_parts(command)) {
    if (auto broken = check_installed(presentation)) {
      const Replay rollback(*this);
      Changes discarded;
      if (auto undone = exec(*inverse, discarded); !undone)
        return std::unexpected(
            PriskError{PriskError::Internal{"rolling back a refused restore failed: " + undone.error().message()}});
      return std::unexpected(std::move(*broken));
    }
  }
  return app_common::host::Applied<patch::PriskPatch, PriskCommand>{finish(before, changes), std::move(*inverse)};
}

patch::PriskPatch PriskDocument::finish(std::span<const NodeId> before, const Changes& changes) const {
  const auto& p = presentation;
  patch::PriskPatch out;
  std::vector<NodeId> after = slide_ids(p);
  std::unordered_set<NodeId> touched(changes.slides.begin(), changes.slides.end());
  // The same slides in the same order, the usual case: nothing was added or deleted, and no set
  // of all slides is needed.
  if (!std::ranges::equal(before, after)) {
    const std::unordered_set<NodeId> before_set(before.begin(), before.end());
    const std::unordered_set<NodeId> after_set(after.begin(), after.end());
    for (NodeId id : before)
      if (!after_set.contains(id)) out.deleted_slides.push_back(id);
    for (NodeId id : after)
      if (!before_set.contains(id)) touched.insert(id);
    out.slides_order = std::move(after);
  }
  if (!touched.empty())
    for (const auto& slide : p.slides)
      if (touched.contains(slide.id)) out.slides.push_back(slide);

  if (changes.slide_size) out.slide_size = p.slide_size;
  if (changes.design) {
    out.theme = p.theme;
    out.master = p.master;
    out.layouts = p.layouts;
    out.designs = p.designs;
  }
  if (changes.sections) out.sections = p.sections;
  if (changes.view) out.view = p.view;
  if (changes.show_settings) out.show_settings = p.show_settings;
  if (changes.custom_shows) out.custom_shows = p.custom_shows;
  out.id_map = changes.id_map;
  return out;
}

}  // namespace prisk_core::doc
