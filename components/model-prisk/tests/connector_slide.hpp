/*
 * Builds slides for tests from the inside out: the shape helpers all go through `framed`, groups
 * take their finished children by value, and slide_of takes the finished list. Ids are stored as
 * given, so a test may repeat one on purpose. `connector_of` reads a connector back after an
 * operation.
 */
#pragma once
// Small slides for the connector operations: pictures, rectangles, groups and connectors with
// just their ids, frames and attachments.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model_prisk/shape/shape.hpp"
#include "model_prisk/slide/slide.hpp"

namespace prisk_test {

using model_prisk::shape::Transform;

inline Transform frame(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, double rotation = 0,
                       bool flip_h = false, bool flip_v = false) {
  return Transform{x, y, w, h, rotation, flip_h, flip_v};
}

inline model_prisk::shape::Shape framed(std::uint64_t id, Transform t, model_prisk::shape::ShapeKind kind) {
  model_prisk::shape::Shape s;
  s.id = model_prisk::NodeId{id};
  s.transform = t;
  s.kind = std::move(kind);
  return s;
}

inline model_prisk::shape::Shape picture_at(std::uint64_t id, Transform t) {
  return framed(id, t, model_prisk::shape::PictureShape{});
}

inline model_prisk::shape::Shape group_at(std::uint64_t id, Transform t,
                                          std::vector<model_prisk::shape::Shape> children) {
  return framed(id, t, model_prisk::shape::GroupShape{std::move(children)});
}

// Returns a filled optional, so that in a call or a case table it can stand where `{}` stands for
// a free end.
inline std::optional<model_prisk::connector::Attach> on(std::uint64_t shape, std::uint32_t site) {
  return model_prisk::connector::Attach{model_prisk::NodeId{shape}, site};
}

inline model_prisk::shape::Shape connector_at(std::uint64_t id, Transform t, core_model::geometry::ConnectorKind kind,
                                              std::optional<model_prisk::connector::Attach> start,
                                              std::optional<model_prisk::connector::Attach> end) {
  // Bends, adjust values and arrowheads keep their defaults; a test that needs others sets them on
  // the stored shape.
  model_prisk::connector::Connector c;
  c.kind = kind;
  c.start = start;
  c.end = end;
  return framed(id, t, std::move(c));
}

inline model_prisk::slide::Slide slide_of(std::vector<model_prisk::shape::Shape> shapes) {
  model_prisk::slide::Slide s;
  s.shapes = std::move(shapes);
  return s;
}

// The id must be on the slide, as the lookup is dereferenced unchecked. A shape of another kind
// makes std::get throw. The reference points into the slide.
inline const model_prisk::connector::Connector& connector_of(const model_prisk::slide::Slide& slide, std::uint64_t id) {
  return std::get<model_prisk::connector::Connector>(slide.find_shape(model_prisk::NodeId{id})->kind);
}

}  // namespace prisk_test
