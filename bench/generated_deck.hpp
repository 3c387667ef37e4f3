#pragma once
// The benchmarks' large deck: `count` slides (500 unless asked) of the title-and-content layout,
// each with two lines of body text, two rectangles joined by an elbow connector, a group of two
// pictures sharing one media item, a 3 x 3 table and an animation per shape; 10 sections of equal
// length and a custom show of every seventh slide. 16:9 unless another slide size is asked for.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"

namespace bench_deck {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;

inline Shape framed(Presentation& p, model_prisk::shape::ShapeKind kind, model_prisk::shape::Transform frame) {
  Shape s;
  s.id = NodeId{p.next_id++};
  s.transform = frame;
  s.kind = std::move(kind);
  return s;
}

inline Presentation generated(std::size_t count = 500, model_prisk::presentation::SlideSize size = {}) {
  Presentation p = size == model_prisk::presentation::SlideSize{} ? Presentation::create()
                                                                  : Presentation::empty(size.width, size.height);
  const auto media = p.media.insert("image/png", std::vector<std::uint8_t>(4096, 0x3c));
  while (p.slides.size() < count) (void)p.add_slide(model_prisk::layout::BuiltinLayout::TitleContent);
  for (std::size_t i = 0; i < p.slides.size(); ++i) {
    auto& slide = p.slides[i];
    for (Shape& s : slide.shapes)
      if (auto* a = std::get_if<model_prisk::shape::AutoShape>(&s.kind); a && a->text)
        a->text->paragraphs = {model_prisk::text::TextParagraph::plain("Slide " + std::to_string(i)),
                               model_prisk::text::TextParagraph::plain("A second line of body text")};
    const Shape left = framed(p, model_prisk::shape::AutoShape{}, {500000, 2000000, 1000000, 800000});
    const Shape right = framed(p, model_prisk::shape::AutoShape{}, {6000000, 4000000, 1000000, 800000});
    model_prisk::connector::Connector c;
    c.kind = core_model::geometry::ConnectorKind::Elbow;
    c.start = model_prisk::connector::Attach{left.id, 3};
    c.end = model_prisk::connector::Attach{right.id, 1};
    Shape link = framed(p, std::move(c), {1500000, 2400000, 4500000, 2000000});
    Shape group = framed(p, model_prisk::shape::GroupShape{}, {});
    std::get<model_prisk::shape::GroupShape>(group.kind).children = {
        framed(p, model_prisk::shape::PictureShape{media, {}}, {0, 0, 900000, 600000}),
        framed(p, model_prisk::shape::PictureShape{media, {}}, {1000000, 0, 900000, 600000})};
    Shape table = Shape::table(3, 3, {3000000, 5000000, 3000000, 1200000});
    table.id = NodeId{p.next_id++};
    slide.shapes.insert(slide.shapes.end(), {left, right, std::move(link), std::move(group), std::move(table)});
    for (const Shape& s : slide.shapes) {
      model_prisk::anim::Animation a;
      a.id = NodeId{p.next_id++};
      a.shape = s.id;
      slide.animations.push_back(a);
    }
  }
  for (std::size_t i = 0; i < 10; ++i) (void)p.add_section("Part " + std::to_string(i), p.slides[i * count / 10].id);
  model_prisk::view::CustomShow show{1, "Short", {}};
  for (std::size_t i = 0; i < p.slides.size(); i += 7) show.slide_ids.push_back(p.slides[i].id);
  p.custom_shows.push_back(std::move(show));
  return p;
}

}  // namespace bench_deck
