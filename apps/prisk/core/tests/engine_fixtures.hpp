#pragma once
// Small documents for the engine tests: the new presentation with a few slides, shapes with just
// an id and a frame, and connectors between them.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;
using model_prisk::slide::Slide;

inline Shape rectangle(std::uint64_t id, std::int64_t x, std::int64_t y, std::int64_t w = 1000, std::int64_t h = 1000) {
  Shape s;
  s.id = NodeId{id};
  s.transform = Transform{x, y, w, h};
  s.kind = model_prisk::shape::AutoShape{};
  return s;
}

inline Shape connector(std::uint64_t id, Transform frame, std::optional<std::uint64_t> start,
                       std::optional<std::uint64_t> end) {
  model_prisk::connector::Connector c;
  c.kind = core_model::geometry::ConnectorKind::Elbow;
  if (start) c.start = model_prisk::connector::Attach{NodeId{*start}, 3};
  if (end) c.end = model_prisk::connector::Attach{NodeId{*end}, 1};
  Shape s;
  s.id = NodeId{id};
  s.transform = frame;
  s.kind = std::move(c);
  return s;
}

inline Shape group(std::uint64_t id, std::vector<Shape> members) {
  Shape s;
  s.id = NodeId{id};
  s.kind = model_prisk::shape::GroupShape{std::move(members)};
  return s;
}

// The new presentation with `count` slides of the title-and-content layout in all.
// A placeholder of the kind, with a small frame at the origin.
inline Shape placeholder(std::uint64_t id, model_prisk::layout::PlaceholderKind kind) {
  Shape s = rectangle(id, 0, 0);
  s.placeholder = kind;
  return s;
}

inline Slide slide_of(std::uint64_t id, model_prisk::layout::LayoutKind layout, std::vector<Shape> shapes = {}) {
  Slide s;
  s.id = NodeId{id};
  s.layout = std::move(layout);
  s.shapes = std::move(shapes);
  return s;
}

inline Presentation with_slides(std::size_t count) {
  Presentation p = Presentation::create();
  while (p.slides.size() < count) (void)p.add_slide(model_prisk::layout::BuiltinLayout::TitleContent);
  return p;
}

inline prisk_core::doc::PriskDocument document_of(Presentation p) {
  prisk_core::doc::PriskDocument d;
  d.presentation = std::move(p);
  return d;
}

inline const model_prisk::connector::Connector& connector_in(const Slide& slide, std::uint64_t id) {
  return std::get<model_prisk::connector::Connector>(slide.find_shape(NodeId{id})->kind);
}

}  // namespace prisk_core_test
