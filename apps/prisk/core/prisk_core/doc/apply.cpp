// The undo host's entry: a command through the frame, then its change record.
#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include "prisk_core/doc/history_bytes.hpp"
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

bool reorders_slides(const PriskCommand& command) {
  switch (command.kind()) {
    case Kind::AddSlide:
    case Kind::DeleteSlides:
    case Kind::DuplicateSlide:
    case Kind::MoveSlide:
    case Kind::InsertSlides:
    case Kind::RemoveSection:
    case Kind::MoveSection:
    case Kind::RestoreSlides: return true;
    case Kind::Compound:
      return std::ranges::any_of(std::get<command::Compound>(command).commands,
                                 [](const PriskCommand& step) { return reorders_slides(step); });
    default: return false;
  }
}

std::size_t PriskDocument::history_bytes(const PriskCommand& command) const { return doc::history_bytes(command); }

Result<app_common::host::Applied<patch::PriskPatch, PriskCommand>> PriskDocument::apply(const PriskCommand& command,
                                                                                        app_common::host::Run run) {
  // Replays of the document's own inverses stay unchecked and cost only what they touch.
  const Replay replay(*this, run != app_common::host::Run::Command);
  const bool reorders = reorders_slides(command);
  std::vector<NodeId> before;
  if (reorders) before = slide_ids(presentation);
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
  return app_common::host::Applied<patch::PriskPatch, PriskCommand>{
      reorders ? finish(before, changes) : finish(changes), std::move(*inverse)};
}

patch::PriskPatch PriskDocument::finish(const Changes& changes) const {
  const auto& p = presentation;
  patch::PriskPatch out;
  // The touched slides in slide order, each once, found through the hints; each is remembered
  // again, so that what the edit added to it is found without a search.
  std::vector<std::size_t> at;
  at.reserve(changes.slides.size());
  for (NodeId id : changes.slides)
    if (auto index = p.slide_index(id)) at.push_back(*index);
  std::ranges::sort(at);
  const auto [first, last] = std::ranges::unique(at);
  at.erase(first, last);
  out.slides.reserve(at.size());
  for (std::size_t index : at) {
    out.slides.push_back(p.slides[index]);
    p.remember_slide(index);
  }
  finish_parts(out, changes);
  return out;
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
    for (std::size_t i = 0; i < p.slides.size(); ++i)
      if (touched.contains(p.slides[i].id)) {
        out.slides.push_back(p.slides[i]);
        p.remember_slide(i);
      }
  finish_parts(out, changes);
  return out;
}

void PriskDocument::finish_parts(patch::PriskPatch& out, const Changes& changes) const {
  const auto& p = presentation;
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
}

}  // namespace prisk_core::doc
