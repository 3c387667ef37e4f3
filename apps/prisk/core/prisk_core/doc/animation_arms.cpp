// A slide's animation list: adding, changing, removing and moving one effect, and putting all of
// them in a given order. The scope regroups the list by trigger afterwards, so an effect can end
// up elsewhere than asked.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model_prisk/anim/animation.hpp"
#include "prisk_core/doc/arm_texts.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

using model_prisk::anim::Animation;
using model_prisk::slide::Slide;

namespace {

Result<NodeId> slide_of_animation(const PriskDocument& document, NodeId animation) {
  const auto found = document.presentation.find_animation(animation);
  if (!found) return std::unexpected(invalid("unknown animation " + id_text(animation)));
  return found->slide->id;
}

// The slide's own rules after the edit; a broken one is refused with its own message.
Result<void> slide_check(const Slide& slide) {
  auto broken = slide.validate();
  if (!broken) return {};
  if (const auto* rule = std::get_if<model_prisk::Error::InvalidSlide>(&broken->kind))
    return std::unexpected(invalid(rule->message));
  return std::unexpected(from_model(*broken));
}

Result<> add_animation(PriskDocument& document, const command::AddAnimation& command, Changes& changes) {
  auto& p = document.presentation;
  const Slide* slide = p.slide(command.slide);
  if (!slide) return std::unexpected(PriskError{PriskError::UnknownSlide{command.slide}});
  const std::size_t n = slide->animations.size();
  const std::size_t at = command.index.value_or(n);
  if (at > n)
    return std::unexpected(invalid("animation index " + std::to_string(at) + " out of range 0..=" + std::to_string(n)));
  if (!slide->find_shape(command.animation.shape))
    return std::unexpected(
        invalid("shape " + id_text(command.animation.shape) + " is not on slide " + id_text(command.slide)));
  if (auto broken = command.animation.validate()) return std::unexpected(invalid(*broken));
  auto ids = Ids::create(p);
  auto id = ids.resolve(p, changes, command.new_id);
  if (!id) return std::unexpected(id.error());
  return document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    Animation added = command.animation;
    added.id = *id;
    s.animations.insert(s.animations.begin() + static_cast<std::ptrdiff_t>(at), std::move(added));
    return slide_check(s);
  });
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::AddAnimation& command, Changes& changes) {
  return add_animation(document, command, changes);
}

Result<> exec_arm(PriskDocument& document, const command::UpdateAnimation& command, Changes& changes) {
  auto slide = slide_of_animation(document, command.id);
  if (!slide) return std::unexpected(slide.error());
  return document.edit_slide(*slide, changes, [&](Slide& s) -> Result<void> {
    Animation& animation = s.animations[*s.animation_index(command.id)];
    command.patch.apply_to(animation);
    if (auto broken = animation.validate()) return std::unexpected(invalid(*broken));
    return slide_check(s);
  });
}

Result<> exec_arm(PriskDocument& document, const command::RemoveAnimation& command, Changes& changes) {
  auto slide = slide_of_animation(document, command.id);
  if (!slide) return std::unexpected(slide.error());
  return document.edit_slide(*slide, changes, [&](Slide& s) -> Result<void> {
    std::erase_if(s.animations, [&](const Animation& a) { return a.id == command.id; });
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::ReorderAnimation& command, Changes& changes) {
  auto slide = slide_of_animation(document, command.id);
  if (!slide) return std::unexpected(slide.error());
  return document.edit_slide(*slide, changes, [&](Slide& s) -> Result<void> {
    const std::size_t n = s.animations.size();
    if (command.index >= n)
      return std::unexpected(
          invalid("animation index " + std::to_string(command.index) + " out of range 0.." + std::to_string(n)));
    const auto from = s.animations.begin() + static_cast<std::ptrdiff_t>(*s.animation_index(command.id));
    const auto to = s.animations.begin() + command.index;
    if (from < to) std::rotate(from, from + 1, to + 1);
    else std::rotate(to, from, from + 1);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetAnimationOrder& command, Changes& changes) {
  return document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    std::vector<NodeId> have;
    have.reserve(s.animations.size());
    for (const Animation& a : s.animations) have.push_back(a.id);
    std::vector<NodeId> wanted = command.order;
    std::ranges::sort(have);
    std::ranges::sort(wanted);
    if (have != wanted) return std::unexpected(invalid("the order must list every animation of the slide once"));
    std::vector<Animation> old = std::move(s.animations);
    s.animations.clear();
    s.animations.reserve(old.size());
    for (NodeId id : command.order) s.animations.push_back(std::move(*std::ranges::find(old, id, &Animation::id)));
    return {};
  });
}

static_assert(armed(command::AnimationCommands{}));

}  // namespace prisk_core::doc
