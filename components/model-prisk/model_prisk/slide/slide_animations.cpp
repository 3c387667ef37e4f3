#include <algorithm>
#include <iterator>
#include <variant>
#include <vector>

#include "model_prisk/anim/trigger_order.hpp"
#include "model_prisk/slide/find_in.hpp"
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

namespace {

// Whether the animation's target and its start-on trigger still fit the slide's shapes.
bool fits(const Slide& slide, const anim::Animation& a) {
  if (!find_in(slide.shapes, a.shape)) return false;
  if (!a.start_on) return true;
  if (const auto* click = std::get_if<NodeId>(&*a.start_on)) return find_in(slide.shapes, *click) != nullptr;
  const auto& bookmark = std::get<anim::BookmarkTrigger>(*a.start_on);
  const shape::Shape* trigger = find_in(slide.shapes, bookmark.shape);
  if (!trigger) return false;
  const auto* clip = std::get_if<shape::ShapeKind::Media>(&trigger->kind);
  return clip && std::ranges::any_of(clip->bookmarks, [&](const clip::Bookmark& b) { return b.name == bookmark.name; });
}

}  // namespace

std::optional<std::size_t> Slide::animation_index(NodeId animation) const {
  auto it = std::ranges::find(animations, animation, &anim::Animation::id);
  if (it == animations.end()) return std::nullopt;
  return static_cast<std::size_t>(it - animations.begin());
}

std::size_t Slide::prune_animations() {
  std::vector<anim::Animation> kept;
  kept.reserve(animations.size());
  for (anim::Animation& a : animations)
    if (fits(*this, a)) kept.push_back(std::move(a));
  std::size_t removed = animations.size() - kept.size();
  animations = std::move(kept);
  return removed;
}

bool Slide::order_triggered() {
  const auto triggers = anim::start_triggers(animations);
  std::vector<NodeId> before;
  before.reserve(animations.size());
  std::ranges::transform(animations, std::back_inserter(before), &anim::Animation::id);
  std::ranges::stable_sort(animations, {},
                           [&](const anim::Animation& a) { return anim::trigger_order_key(triggers, a); });
  return !std::ranges::equal(before, animations, {}, {}, &anim::Animation::id);
}

}  // namespace model_prisk::slide
