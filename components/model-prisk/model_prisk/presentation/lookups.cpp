#include <algorithm>
#include <utility>

#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/slide/find_in.hpp"

namespace model_prisk::presentation {

namespace {

// Hints for a shape tree, none overwritten: a hint that stands was right when it was left, and the
// lookup that finds it wrong puts its own id right.
void remember_shapes(IdHints& hints, std::span<const shape::Shape> shapes, NodeId slide) {
  for (const shape::Shape& s : shapes) {
    hints.shape_on.try_emplace(s.id, slide);
    if (const auto* group = std::get_if<shape::GroupShape>(&s.kind)) remember_shapes(hints, group->children, slide);
  }
}

}  // namespace

void Presentation::remember_slide(std::size_t index) const {
  const slide::Slide& s = slides[index];
  hints_.slide_at.insert_or_assign(s.id, index);
  remember_shapes(hints_, s.shapes, s.id);
  for (const anim::Animation& a : s.animations) hints_.animation_on.try_emplace(a.id, s.id);
}

std::optional<std::size_t> Presentation::slide_index(NodeId slide) const {
  const auto hint = hints_.slide_at.find(slide);
  if (hint != hints_.slide_at.end() && hint->second < slides.size() && slides[hint->second].id == slide)
    return hint->second;
  const auto it = std::ranges::find(slides, slide, &slide::Slide::id);
  if (it == slides.end()) return std::nullopt;
  // A slide without a good hint: the list is new, or it changed since the hints were left, so they
  // are left again for every slide at once (last to first, so that a repeated id keeps its first).
  // Those of slides that are gone stay, as harmless as any wrong hint.
  hints_.slide_at.reserve(slides.size());
  for (std::size_t i = slides.size(); i-- > 0;) hints_.slide_at.insert_or_assign(slides[i].id, i);
  return static_cast<std::size_t>(it - slides.begin());
}

const slide::Slide* Presentation::slide(NodeId slide) const {
  const auto index = slide_index(slide);
  return index ? &slides[*index] : nullptr;
}

slide::Slide* Presentation::slide_mut(NodeId slide) {
  const auto index = slide_index(slide);
  return index ? &slides[*index] : nullptr;
}

std::optional<ShapeOnSlide> Presentation::find_shape(NodeId shape) const {
  if (const auto hint = hints_.shape_on.find(shape); hint != hints_.shape_on.end())
    if (const auto index = slide_index(hint->second))
      if (const shape::Shape* hit = slide::find_in(slides[*index].shapes, shape))
        return ShapeOnSlide{&slides[*index], hit};
  for (std::size_t i = 0; i < slides.size(); ++i)
    if (const shape::Shape* hit = slide::find_in(slides[i].shapes, shape)) {
      hints_.shape_on.insert_or_assign(shape, slides[i].id);
      remember_slide(i);
      return ShapeOnSlide{&slides[i], hit};
    }
  return std::nullopt;
}

shape::Shape* Presentation::find_shape_mut(NodeId shape) {
  const auto found = std::as_const(*this).find_shape(shape);
  // The shape lies in this presentation's own slides, which are not const here.
  return found ? const_cast<shape::Shape*>(found->shape) : nullptr;
}

const slide::Slide* Presentation::slide_of(NodeId shape) const {
  auto hit = find_shape(shape);
  return hit ? hit->slide : nullptr;
}

std::optional<AnimationOnSlide> Presentation::find_animation(NodeId animation) const {
  if (const auto hint = hints_.animation_on.find(animation); hint != hints_.animation_on.end())
    if (const auto index = slide_index(hint->second)) {
      const slide::Slide& s = slides[*index];
      if (auto at = s.animation_index(animation)) return AnimationOnSlide{&s, &s.animations[*at]};
    }
  for (std::size_t i = 0; i < slides.size(); ++i)
    if (auto at = slides[i].animation_index(animation)) {
      hints_.animation_on.insert_or_assign(animation, slides[i].id);
      remember_slide(i);
      return AnimationOnSlide{&slides[i], &slides[i].animations[*at]};
    }
  return std::nullopt;
}

const view::CustomShow* Presentation::custom_show(std::uint32_t id) const {
  auto it = std::ranges::find(custom_shows, id, &view::CustomShow::id);
  return it == custom_shows.end() ? nullptr : &*it;
}

}  // namespace model_prisk::presentation
