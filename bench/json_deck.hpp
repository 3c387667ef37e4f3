#pragma once
// The generated deck of the JSON benchmark: the built-in theme, master and eleven layouts, and 500
// slides, each with its layout's text, a group of pictures nested three deep, a table, a chart and
// an animation for every shape.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"

namespace json_deck {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;

inline model_prisk::text::TextParagraph paragraph(const std::string& text, std::uint8_t level) {
  model_prisk::text::TextParagraph p = model_prisk::text::TextParagraph::plain(text);
  p.props.level = level;
  if (!p.runs.empty()) p.runs[0].props.bold = level == 0;
  return p;
}

inline void fill_text(Shape& s, int slide) {
  auto* a = std::get_if<model_prisk::shape::AutoShape>(&s.kind);
  if (a == nullptr || !a->text) return;
  a->text->paragraphs.clear();
  for (std::uint8_t level = 0; level < 4; ++level)
    a->text->paragraphs.push_back(paragraph(
        "Point " + std::to_string(level) + " of slide " + std::to_string(slide) + ": \"quoted\" \u00e9 text", level));
}

inline Shape table_shape(NodeId id) {
  Shape s = Shape::table(4, 4, {914400, 3429000, 7315200, 2286000});
  s.id = id;
  s.name = "Table " + std::to_string(id.value);
  for (auto& row : std::get<model_prisk::table::Table>(s.kind).cells)
    for (auto& cell : row) cell.text.paragraphs = {paragraph("cell", 0)};
  return s;
}

inline Shape picture_shape(NodeId id, core_model::media::MediaId media, std::int64_t offset) {
  Shape s;
  s.id = id;
  s.name = "Picture " + std::to_string(id.value);
  s.transform = {457200 + offset, 457200 + offset, 1828800, 1371600};
  s.kind = model_prisk::shape::PictureShape{media, {}};
  return s;
}

// Groups of a picture and the group below, `depth` deep.
inline Shape nested_group(Presentation& p, core_model::media::MediaId media, int depth) {
  std::vector<Shape> children;
  children.push_back(picture_shape(p.reserve_id(NodeId{p.next_id}), media, depth * 91440));
  if (depth > 1) children.push_back(nested_group(p, media, depth - 1));
  else children.push_back(picture_shape(p.reserve_id(NodeId{p.next_id}), media, 45720));
  Shape g = Shape::group(std::move(children));
  g.id = p.reserve_id(NodeId{p.next_id});
  return g;
}

inline Shape chart_shape(NodeId id, int slide) {
  const core_model::chart::ChartKind kinds[] = {core_model::chart::chart_kind::Bar{},
                                                core_model::chart::chart_kind::Line{},
                                                core_model::chart::chart_kind::Pie{}};
  Shape s = Shape::chart(model_prisk::chart::ChartShape::sample(kinds[slide % 3]), {5029200, 457200, 3657600, 2743200});
  s.id = id;
  s.name = "Chart " + std::to_string(id.value);
  return s;
}

inline const Presentation& deck() {
  static const Presentation p = [] {
    Presentation out = Presentation::create();
    const auto media = out.media.insert("image/png", std::vector<std::uint8_t>(2048, 0x5a));
    for (int i = 0; i < 499; ++i) (void)out.add_slide(model_prisk::layout::BuiltinLayout::TitleContent);
    for (std::size_t i = 0; i < out.slides.size(); ++i) {
      auto& slide = out.slides[i];
      for (Shape& s : slide.shapes) fill_text(s, static_cast<int>(i));
      slide.shapes.push_back(nested_group(out, media, 3));
      slide.shapes.push_back(table_shape(out.reserve_id(NodeId{out.next_id})));
      slide.shapes.push_back(chart_shape(out.reserve_id(NodeId{out.next_id}), static_cast<int>(i)));
      for (const Shape& s : slide.shapes) {
        model_prisk::anim::Animation anim;
        anim.id = out.reserve_id(NodeId{out.next_id});
        anim.shape = s.id;
        anim.duration_ms = 500;
        slide.animations.push_back(anim);
      }
    }
    return out;
  }();
  return p;
}

}  // namespace json_deck
