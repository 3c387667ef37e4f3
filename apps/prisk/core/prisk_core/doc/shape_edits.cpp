// Scaling, styling and pruning of shape lists.
#include "prisk_core/doc/shape_edits.hpp"

#include <variant>

#include "base/exact.hpp"

namespace prisk_core::doc {

using model_prisk::shape::Shape;

void scale_shapes(std::span<Shape> shapes, double fx, double fy) {
  const auto scaled = [](core_model::units::Emu value, double factor) {
    return base::round_half_away(static_cast<double>(value) * factor);
  };
  for (Shape& shape : shapes) {
    auto& t = shape.transform;
    t.x = scaled(t.x, fx);
    t.y = scaled(t.y, fy);
    t.w = scaled(t.w, fx);
    t.h = scaled(t.h, fy);
    if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) scale_shapes(group->children, fx, fy);
    else if (auto* table = std::get_if<model_prisk::table::Table>(&shape.kind)) table->scale_to(t.w, t.h);
  }
}

void apply_style(Shape& shape, const command::Tristate<model_prisk::shape::Fill>& fill,
                 const command::Tristate<model_prisk::shape::Line>& line) {
  if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) {
    for (Shape& member : group->children) apply_style(member, fill, line);
    return;
  }
  if (!fill.is_absent()) {
    shape.fill = fill.value().value_or(model_prisk::shape::Fill{});
    shape.fill_ref.reset();
  }
  if (!line.is_absent()) shape.line = line.value().value_or(model_prisk::shape::Line{});
}

void prune_empty_groups(std::vector<Shape>& shapes) {
  const auto empty_group = [](const Shape& shape) {
    const auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind);
    return group && group->children.empty();
  };
  for (Shape& shape : shapes)
    if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) prune_empty_groups(group->children);
  std::erase_if(shapes, empty_group);
}

}  // namespace prisk_core::doc
