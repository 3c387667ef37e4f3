#include <algorithm>

#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/slide/find_in.hpp"

namespace model_prisk::presentation {

std::optional<ShapeOnSlide> Presentation::find_shape(NodeId shape) const {
  for (const slide::Slide& s : slides)
    if (const shape::Shape* hit = slide::find_in(s.shapes, shape)) return ShapeOnSlide{&s, hit};
  return std::nullopt;
}

shape::Shape* Presentation::find_shape_mut(NodeId shape) {
  for (slide::Slide& s : slides)
    if (shape::Shape* hit = slide::find_in_mut(s.shapes, shape)) return hit;
  return nullptr;
}

const slide::Slide* Presentation::slide_of(NodeId shape) const {
  auto hit = find_shape(shape);
  return hit ? hit->slide : nullptr;
}

std::optional<std::size_t> Presentation::slide_index(NodeId slide) const {
  auto it = std::ranges::find(slides, slide, &slide::Slide::id);
  if (it == slides.end()) return std::nullopt;
  return static_cast<std::size_t>(it - slides.begin());
}

const slide::Slide* Presentation::slide(NodeId slide) const {
  auto it = std::ranges::find(slides, slide, &slide::Slide::id);
  return it == slides.end() ? nullptr : &*it;
}

slide::Slide* Presentation::slide_mut(NodeId slide) {
  auto it = std::ranges::find(slides, slide, &slide::Slide::id);
  return it == slides.end() ? nullptr : &*it;
}

std::optional<AnimationOnSlide> Presentation::find_animation(NodeId animation) const {
  for (const slide::Slide& s : slides)
    if (auto index = s.animation_index(animation)) return AnimationOnSlide{&s, &s.animations[*index]};
  return std::nullopt;
}

const view::CustomShow* Presentation::custom_show(std::uint32_t id) const {
  auto it = std::ranges::find(custom_shows, id, &view::CustomShow::id);
  return it == custom_shows.end() ? nullptr : &*it;
}

}  // namespace model_prisk::presentation
