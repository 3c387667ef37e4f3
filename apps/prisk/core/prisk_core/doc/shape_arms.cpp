// The commands on whole shapes: adding one from a description, deleting, frames, fill and line,
// names, alternative text, the hidden and aspect flags, and geometry.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "prisk_core/doc/arm_texts.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/shape_edits.hpp"

namespace prisk_core::doc {

using model_prisk::shape::Shape;
using model_prisk::slide::Slide;

namespace {

// Turns the slide's own check into a Result that an edit function can return.
Result<void> valid_slide(const Slide& slide) {
  if (auto broken = slide.validate()) return std::unexpected(from_model(*broken));
  return {};
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::AddShape& command, Changes& changes) {
  auto& p = document.presentation;
  const Slide* slide = p.slide(command.slide);
  if (!slide) return std::unexpected(PriskError{PriskError::UnknownSlide{command.slide}});
  const std::size_t count = slide->shapes.size();
  // Without an index the shape goes to the end. An index equal to the count means the same, so a
  // slide with 3 shapes takes 0 to 3 and refuses 4.
  const std::size_t position = command.index.value_or(count);
  if (position > count)
    return std::unexpected(
        invalid("shape index " + std::to_string(position) + " out of range 0..=" + std::to_string(count)));
  Ids ids = Ids::create(p);
  auto shape = build_shape(document, command.shape, ids, changes);
  if (!shape) return std::unexpected(shape.error());
  return document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    // The built shape is moved out here, so this function can do its work only once.
    s.shapes.insert(s.shapes.begin() + static_cast<std::ptrdiff_t>(position), std::move(*shape));
    return valid_slide(s);
  });
}

Result<> exec_arm(PriskDocument& document, const command::DeleteShapes& command, Changes& changes) {
  auto slides = document.slides_of(command.ids);
  if (!slides) return std::unexpected(slides.error());
  return document.edit_slides(*slides, changes, [&](Slide& s) -> Result<void> {
    // The ids may span several slides, and each slide sees the full list, so an id without a
    // container here is skipped. That also covers a list naming a group and then its child: the
    // child is already gone with the group.
    for (NodeId id : command.ids)
      if (auto* list = s.container_mut(id)) std::erase_if(*list, [&](const Shape& shape) { return shape.id == id; });
    // Runs after all the ids are done, so a group that lost its last children to this command goes
    // as well.
    prune_empty_groups(s.shapes);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetTransform& command, Changes& changes) {
  std::vector<NodeId> ids;
  ids.reserve(command.shapes.size());
  for (const auto& [id, transform] : command.shapes) {
    // All frames are checked before any slide is touched, so one bad frame refuses the whole
    // command.
    if (auto placed = check_transform(transform); !placed) return std::unexpected(placed.error());
    ids.push_back(id);
  }
  auto slides = document.slides_of(ids);
  if (!slides) return std::unexpected(slides.error());
  // Shapes on other slides are another slide's business: each slide takes its own pairs, in order.
  return document.edit_slides(*slides, changes, [&](Slide& s) -> Result<void> {
    for (const auto& [id, transform] : command.shapes) {
      Shape* shape = s.find_shape_mut(id);
      if (!shape) continue;
      // This is a reference to the live frame, not a copy. The new frame must therefore be
      // assigned last, after the old size has been used to scale the contents. If an id is listed
      // twice, the second pair starts from the result of the first.
      const auto& now = shape->transform;
      if (auto* table = std::get_if<model_prisk::table::Table>(&shape->kind)) {
        // A plain move leaves the table's contents unscaled.
        if (transform.w != now.w || transform.h != now.h) table->scale_to(transform.w, transform.h);
      } else if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape->kind)) {
        // The children follow the group's change in size: from 200 to 300 wide gives a factor of
        // 1.5. A side of 0 has no ratio, so its factor is 1 and the children keep their size along
        // it.
        const double fx = now.w == 0 ? 1.0 : static_cast<double>(transform.w) / static_cast<double>(now.w);
        const double fy = now.h == 0 ? 1.0 : static_cast<double>(transform.h) / static_cast<double>(now.h);
        if (fx != 1.0 || fy != 1.0) scale_shapes(group->children, fx, fy);
      }
      shape->transform = transform;
    }
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetShapeStyle& command, Changes& changes) {
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    apply_style(shape, command.fill, command.line);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetName& command, Changes& changes) {
  return document.edit_shapes(std::span(&command.shape, 1), changes, [&](Shape& shape) -> Result<void> {
    shape.name = command.name;
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetAltText& command, Changes& changes) {
  return document.edit_shapes(std::span(&command.shape, 1), changes, [&](Shape& shape) -> Result<void> {
    // Empty text is stored as no text, so a shape without a description has one form only.
    shape.alt = command.alt && !command.alt->empty() ? command.alt : std::nullopt;
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetShapesHidden& command, Changes& changes) {
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    shape.hidden = command.hidden;
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetLockAspect& command, Changes& changes) {
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    shape.lock_aspect = command.locked;
    return {};
  });
}

// The first loop only checks, so a wrong id, a shape of another kind or an unknown adjust name
// refuses the command before any shape changes. The second pass can then use std::get without a
// test.
Result<> exec_arm(PriskDocument& document, const command::SetGeometry& command, Changes& changes) {
  for (NodeId id : command.shapes) {
    const auto found = document.presentation.find_shape(id);
    if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{id}});
    const auto* auto_shape = std::get_if<model_prisk::shape::AutoShape>(&found->shape->kind);
    if (!auto_shape) return std::unexpected(invalid("shape " + id_text(id) + " is not an auto shape"));
    if (!command.adjust) continue;
    // Names are checked against the geometry the shape will end up with: the new one if given,
    // otherwise its own. Without a new geometry, the same adjust names can suit one shape in the
    // list and be refused for the next.
    const auto& target = command.geometry ? *command.geometry : auto_shape->geometry;
    const auto names = target.adjust_defaults();
    for (const auto& [key, value] : *command.adjust)
      if (std::ranges::none_of(names, [&](const auto& known) { return known.name == key; }))
        return std::unexpected(invalid(std::string(target.prst()) + " has no adjust value " + key));
  }
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    auto& auto_shape = std::get<model_prisk::shape::AutoShape>(shape.kind);
    // Adjust values belong to a geometry's own names, so they are dropped when it changes. Setting
    // the geometry a shape already has keeps them.
    if (command.geometry && *command.geometry != auto_shape.geometry) {
      auto_shape.geometry = *command.geometry;
      auto_shape.adjust.clear();
    }
    // Must follow the clear above, or the given values would be lost. They replace the whole set
    // rather than merge: if a shape holds two values and the command gives one, the other is gone.
    if (command.adjust) auto_shape.adjust = *command.adjust;
    return {};
  });
}

static_assert(armed(command::ShapeCommands{}));

}  // namespace prisk_core::doc
