// The arrange commands: stacking order, alignment, distribution, grouping and ungrouping.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model_prisk/shape/align.hpp"
#include "model_prisk/shape/group_depth.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/arrange.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

using model_prisk::shape::Shape;
using model_prisk::shape::Transform;
using model_prisk::slide::Slide;

namespace {

// The listed shapes of a slide's own list, in slide order.
std::vector<Shape*> listed_in(Slide& slide, const std::unordered_set<NodeId>& listed) {
  // The pointers lead into slide.shapes, so they hold only while that list is neither resized nor
  // reordered.
  std::vector<Shape*> out;
  for (Shape& shape : slide.shapes)
    if (listed.contains(shape.id)) out.push_back(&shape);
  return out;
}

}  // namespace

// The shapes may lie on several slides. Each of those slides is given the whole selected set, and
// ids that belong to another slide simply match nothing there.
Result<> exec_arm(PriskDocument& document, const command::ZOrder& command, Changes& changes) {
  auto slides = document.slides_of(command.shapes);
  if (!slides) return std::unexpected(slides.error());
  const std::unordered_set<NodeId> selected(command.shapes.begin(), command.shapes.end());
  return document.edit_slides(*slides, changes, [&](Slide& s) -> Result<void> {
    zorder(s.shapes, selected, command.op);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::Align& command, Changes& changes) {
  auto slide = document.top_level_slide(command.shapes);
  if (!slide) return std::unexpected(slide.error());
  const std::unordered_set<NodeId> listed(command.shapes.begin(), command.shapes.end());
  const auto& size = document.presentation.slide_size;
  Transform box{0, 0, size.width, size.height};
  // A single shape is its own bounding box, so aligning it to the selection would move nothing;
  // the slide stays the reference in that case.
  if (command.to == command::AlignTarget::Selection && command.shapes.size() > 1) {
    std::vector<const Shape*> picked;
    for (const Shape& shape : document.presentation.slide(*slide)->shapes)
      if (listed.contains(shape.id)) picked.push_back(&shape);
    // The box is fixed from the positions before the edit, so moving one shape does not shift the
    // target of the next.
    box = Transform::bounds_of(std::span<const Shape* const>(picked));
  }
  return document.edit_slide(*slide, changes, [&](Slide& s) -> Result<void> {
    model_prisk::shape::align_shapes(listed_in(s, listed), command.mode, box);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::Distribute& command, Changes& changes) {
  auto slide = document.top_level_slide(command.shapes);
  if (!slide) return std::unexpected(slide.error());
  const std::unordered_set<NodeId> listed(command.shapes.begin(), command.shapes.end());
  // The pointers are gathered inside the edit, from the slide that edit_slide hands over, so that
  // the changes land on the slide being edited.
  return document.edit_slide(*slide, changes, [&](Slide& s) -> Result<void> {
    model_prisk::shape::distribute(listed_in(s, listed), command.axis);
    return {};
  });
}

// The checks on count, slide, id and depth all come before edit_slide, so a refused group leaves
// the slide's shapes untouched. The edit itself has no path that fails.
Result<> exec_arm(PriskDocument& document, const command::Group& command, Changes& changes) {
  if (command.shapes.size() < 2) return std::unexpected(invalid("a group needs at least two shapes"));
  auto slide = document.top_level_slide(command.shapes);
  if (!slide) return std::unexpected(slide.error());
  Ids ids = Ids::create(document.presentation);
  auto id = ids.resolve(document.presentation, changes, command.new_id);
  if (!id) return std::unexpected(id.error());
  const std::unordered_set<NodeId> listed(command.shapes.begin(), command.shapes.end());
  // The new group adds one level above its deepest member, hence the + 1 in the check: a member
  // already at the greatest allowed depth refuses the command.
  std::size_t deepest = 0;
  for (const Shape& shape : document.presentation.slide(*slide)->shapes)
    if (listed.contains(shape.id)) deepest = std::max(deepest, model_prisk::shape::group_depth(shape));
  if (auto nested = check_group_depth(deepest + 1); !nested) return std::unexpected(nested.error());
  return document.edit_slide(*slide, changes, [&](Slide& s) -> Result<void> {
    // Ends as the index of the listed shape nearest the front, since later matches overwrite
    // earlier ones.
    std::size_t top = 0;
    for (std::size_t i = 0; i < s.shapes.size(); ++i)
      if (listed.contains(s.shapes[i].id)) top = i;
    std::vector<Shape> members;
    std::vector<Shape> rest;
    // Both lists keep slide order, so the members stay stacked as they were. From here s.shapes
    // holds moved-from shapes until rest replaces it below, so nothing in between may return early
    // or read it.
    for (Shape& shape : s.shapes) (listed.contains(shape.id) ? members : rest).push_back(std::move(shape));
    // Taken before the members are moved into the group, because the insertion index below still
    // needs it.
    const std::size_t count = members.size();
    Shape grouped = Shape::group(std::move(members));
    grouped.id = *id;
    // The number after the largest that ends a name on the slide, members included.
    const std::uint32_t n = std::max(next_name_number(rest),
                                     next_name_number(std::get<model_prisk::shape::GroupShape>(grouped.kind).children));
    // With "Rectangle 7" as the largest number on the slide, the group's name ends in 8. At
    // UINT32_MAX the number is repeated, since adding one would wrap to 0.
    grouped.name = std::string(grouped.default_name()) + " " + std::to_string(n == UINT32_MAX ? n : n + 1);
    // top + 1 - count is the number of unlisted shapes below the topmost member. For A B C D E
    // with B and D listed, top is 3 and count is 2, so the group goes to index 2 of A C E, giving
    // A C group E.
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(top + 1 - count), std::move(grouped));
    s.shapes = std::move(rest);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::Ungroup& command, Changes& changes) {
  const auto found = document.presentation.find_shape(command.group);
  if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{command.group}});
  if (!std::holds_alternative<model_prisk::shape::GroupShape>(found->shape->kind))
    return std::unexpected(invalid("shape " + std::to_string(command.group.value) + " is not a group"));
  auto slides = document.slides_of(std::span(&command.group, 1));
  if (!slides) return std::unexpected(slides.error());
  return document.edit_slides(*slides, changes, [&](Slide& s) -> Result<void> {
    // This is the list that holds the group directly, which for a nested group is the children of
    // its parent; the find below relies on the group being in it.
    auto* list = s.container_mut(command.group);
    if (!list) return std::unexpected(PriskError{PriskError::UnknownShape{command.group}});
    const auto at = std::ranges::find(*list, command.group, &Shape::id);
    // The group is moved out before its slot is erased, so its members and transform outlive the
    // erase.
    Shape group = std::move(*at);
    // erase returns the position after the removed group, which is the group's old index.
    // Inserting there keeps the stacking order: A group D, where the group holds B and C, becomes
    // A B C D.
    const auto index = list->erase(at) - list->begin();
    auto& members = std::get<model_prisk::shape::GroupShape>(group.kind).children;
    // Members are placed relative to their group, so each is converted with the group's transform
    // before it joins the outer list; without this it would jump when the group goes.
    for (Shape& member : members) member.transform = member.absolute_transform(group.transform);
    list->insert(list->begin() + index, std::make_move_iterator(members.begin()),
                 std::make_move_iterator(members.end()));
    return {};
  });
}

// Fails to compile when an arrange command has no matching exec_arm declaration.
static_assert(armed(command::ArrangeCommands{}));

}  // namespace prisk_core::doc
