/*
 * Builds new table and chart shapes by setting the frame and kind of a default Shape, and defines
 * the copies, moves, comparison and JSON codec.
 */
#include "model_prisk/shape/shape.hpp"

#include <utility>

namespace model_prisk::shape {

Shape::Shape(const Shape&) = default;
Shape::Shape(Shape&&) noexcept = default;
Shape& Shape::operator=(const Shape&) = default;
Shape& Shape::operator=(Shape&&) noexcept = default;
Shape::~Shape() = default;
bool Shape::operator==(const Shape&) const = default;

Shape Shape::table(std::size_t rows, std::size_t cols, const Transform& frame) {
  Shape s;
  s.transform = frame;
  // The table takes only the frame's size; the position stays in the transform.
  s.kind = table::Table::create(rows, cols, frame.w, frame.h);
  return s;
}

Shape Shape::chart(chart::ChartShape chart, const Transform& frame) {
  Shape s;
  s.transform = frame;
  s.kind = ShapeKind::Chart(std::move(chart));
  return s;
}

}  // namespace model_prisk::shape

JSON_CODEC_DEFINE(model_prisk::shape::Shape)
