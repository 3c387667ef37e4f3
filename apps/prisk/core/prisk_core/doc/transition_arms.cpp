// Slide transitions: one transition for listed slides, one slide's transition for all, and the
// sound a transition plays.
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core_model/media_store.hpp"
#include "model_prisk/anim/transition.hpp"
#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

using model_prisk::anim::Transition;
using model_prisk::anim::TransitionKind;
using model_prisk::anim::TransitionSound;

namespace {

// A transition that does nothing at all: no effect, advancing on click, silent. Slides keep none
// in its place, whatever its length, direction or option say.
bool is_empty(const Transition& t) {
  return t.kind == TransitionKind::None && t.advance_on_click && !t.advance_after_ms && !t.sound;
}

// The listed slides, each at its first place; UnknownSlide for the first id that is no slide.
Result<std::vector<NodeId>> distinct_slides(const model_prisk::presentation::Presentation& p,
                                            const std::vector<NodeId>& ids) {
  std::vector<NodeId> out;
  out.reserve(ids.size());
  std::unordered_set<NodeId> seen;
  for (NodeId id : ids) {
    if (!p.slide_index(id)) return std::unexpected(PriskError{PriskError::UnknownSlide{id}});
    if (seen.insert(id).second) out.push_back(id);
  }
  return out;
}

Result<> set_transition(PriskDocument& document, const std::vector<NodeId>& slides,
                        std::optional<Transition> transition, Changes& changes) {
  auto& p = document.presentation;
  if (transition) {
    if (auto broken = transition->validate()) return std::unexpected(invalid(*broken));
    if (const auto* play = transition->sound ? std::get_if<model_prisk::anim::PlaySound>(&*transition->sound) : nullptr)
      if (!p.media.get(play->media)) return std::unexpected(PriskError{PriskError::UnknownMedia{play->media.value}});
    if (is_empty(*transition)) transition.reset();
  }
  auto ids = distinct_slides(p, slides);
  if (!ids) return std::unexpected(ids.error());
  return document.edit_slides(*ids, changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
    slide.transition = transition;
    return {};
  });
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::SetTransition& command, Changes& changes) {
  return set_transition(document, command.slides, command.transition, changes);
}

Result<> exec_arm(PriskDocument& document, const command::ApplyTransitionToAll& command, Changes& changes) {
  const auto* from = document.presentation.slide(command.from);
  if (!from) return std::unexpected(PriskError{PriskError::UnknownSlide{command.from}});
  return set_transition(document, slide_ids(document.presentation), from->transition, changes);
}

// The sound a transition plays: new bytes stored and played, the sound playing before stopped, or
// the sound taken away. Bytes new to the store leave again on undo, or at once when the command
// fails.
Result<> exec_arm(PriskDocument& document, const command::SetTransitionSound& command, Changes& changes) {
  auto& p = document.presentation;
  std::optional<TransitionSound> sound;
  std::optional<StoredMedia> stored;
  std::optional<core_model::media::MediaStore> store_before;
  if (command.bytes_base64) {
    std::string type = command.content_type.value_or("audio/wav");
    if (type.size() < 6 || !type.starts_with("audio/")) return std::unexpected(invalid(type + " is no sound"));
    store_before = p.media;
    auto added = document.add_media(std::move(type), *command.bytes_base64);
    if (!added) return std::unexpected(added.error());
    stored = *added;
    sound = model_prisk::anim::PlaySound{added->id, command.loop};
  } else if (command.stop_previous) {
    sound = model_prisk::anim::StopPreviousSound{};
  }
  auto edited = [&]() -> Result<> {
    auto ids = distinct_slides(p, command.slides);
    if (!ids) return std::unexpected(ids.error());
    return document.edit_slides(*ids, changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
      auto& t = slide.transition;
      if (!t) {
        if (!sound) return {};
        t = Transition{};
        t->sound = sound;
      } else if (!sound && t->kind == TransitionKind::None && t->advance_on_click && !t->advance_after_ms) {
        t.reset();
      } else {
        t->sound = sound;
      }
      return {};
    });
  }();
  if (!edited) {
    // The store as it was, its next id included: a refused command leaves no trace in it.
    if (stored && stored->is_new) p.media = std::move(*store_before);
    return edited;
  }
  return stored ? undo_with_media(std::move(*edited), *stored) : std::move(*edited);
}

static_assert(armed(command::TransitionCommands{}));

}  // namespace prisk_core::doc
