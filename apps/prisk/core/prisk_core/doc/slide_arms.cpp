// The commands on whole slides: adding, deleting and putting back, copying, moving, hiding,
// notes, another layout, resetting to the layout, slides from another presentation (done in
// rich/insert_slides.cpp) and slide content put back whole. Sections and custom shows are the frame's
// repairs, not these arms'.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model_prisk/presentation/header_footer_shapes.hpp"
#include "model_prisk/presentation/remap_attachments.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/rich/imports.hpp"

namespace prisk_core::doc {

using model_prisk::layout::LayoutKind;
using model_prisk::shape::Shape;
using model_prisk::slide::Slide;

namespace {

PriskError unknown_slide(NodeId id) { return PriskError{PriskError::UnknownSlide{id}}; }

PriskError unknown_layout(const LayoutKind& kind) { return invalid("unknown layout " + kind.key()); }

// The shape a trigger waits for: the one clicked, or the clip whose bookmark it is.
NodeId trigger_shape(const model_prisk::anim::StartOn& start) {
  if (const auto* clicked = std::get_if<NodeId>(&start)) return *clicked;
  return std::get<model_prisk::anim::BookmarkTrigger>(start).shape;
}

Result<void> each_slide_exists(const model_prisk::presentation::Presentation& p, std::span<const NodeId> ids) {
  for (NodeId id : ids)
    if (!p.slide_index(id)) return std::unexpected(unknown_slide(id));
  return {};
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::AddSlide& command, Changes& changes) {
  auto& p = document.presentation;
  std::size_t position = 0;
  if (command.after) {
    const auto after = p.slide_index(*command.after);
    if (!after) return std::unexpected(unknown_slide(*command.after));
    position = *after + 1;
  }
  if (command.layout.is_custom() && !p.layout(command.layout)) return std::unexpected(unknown_layout(command.layout));
  const auto layout = p.layout_or_builtin(command.layout);
  std::vector<Shape> shapes = layout.placeholder_shapes();
  for (auto& shape :
       model_prisk::presentation::header_footer_shapes(p.master.header_footer, layout, p.master, p.slide_size))
    shapes.push_back(std::move(shape));

  auto requested = id_layout(command.new_ids, 1 + shapes.size());
  if (!requested) return std::unexpected(requested.error());
  Ids ids = Ids::create(p);
  auto slide_id = ids.resolve(p, changes, (*requested)[0]);
  if (!slide_id) return std::unexpected(slide_id.error());
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    auto id = ids.resolve(p, changes, (*requested)[i + 1]);
    if (!id) return std::unexpected(id.error());
    shapes[i].id = *id;
    shapes[i].fill_default_name();
  }

  Slide slide;
  slide.id = *slide_id;
  slide.layout = command.layout;
  slide.shapes = std::move(shapes);
  p.slides.insert(p.slides.begin() + static_cast<std::ptrdiff_t>(position), std::move(slide));
  changes.slides.push_back(*slide_id);
  return command::DeleteSlides{{*slide_id}};
}

Result<> exec_arm(PriskDocument& document, const command::DeleteSlides& command, Changes&) {
  auto& p = document.presentation;
  // An empty list would change nothing yet count as an edit (a revision, an undo step, a dirty
  // document): it is refused as the command's other checks are.
  if (command.ids.empty()) return std::unexpected(invalid("no slides to delete"));
  const std::unordered_set<NodeId> listed(command.ids.begin(), command.ids.end());
  if (listed.size() < command.ids.size()) return std::unexpected(invalid("a slide is listed twice"));
  if (auto found = each_slide_exists(p, command.ids); !found) return std::unexpected(found.error());
  command::RestoreSlides inverse;
  inverse.slides.reserve(command.ids.size());
  for (std::size_t i = 0; i < p.slides.size(); ++i)
    if (listed.contains(p.slides[i].id)) inverse.slides.emplace_back(static_cast<std::uint32_t>(i), p.slides[i]);
  std::erase_if(p.slides, [&](const Slide& s) { return listed.contains(s.id); });
  return inverse;
}

Result<> exec_arm(PriskDocument& document, const command::DuplicateSlide& command, Changes& changes) {
  auto& p = document.presentation;
  const auto position = p.slide_index(command.id);
  if (!position) return std::unexpected(unknown_slide(command.id));
  Slide copy = p.slides[*position];
  auto requested = id_layout(command.new_ids, 1 + count_shapes(copy.shapes));
  if (!requested) return std::unexpected(requested.error());
  Ids ids = Ids::create(p);
  auto copy_id = ids.resolve(p, changes, (*requested)[0]);
  if (!copy_id) return std::unexpected(copy_id.error());
  copy.id = *copy_id;
  const auto old_ids = shape_ids(copy.shapes);
  std::size_t cursor = 1;
  if (auto renumbered = reid_from_layout(p, ids, changes, *requested, cursor, copy.shapes); !renumbered)
    return std::unexpected(renumbered.error());
  const auto new_ids = shape_ids(copy.shapes);
  std::unordered_map<NodeId, NodeId> map;
  for (std::size_t i = 0; i < old_ids.size(); ++i) map.emplace(old_ids[i], new_ids[i]);

  for (auto& animation : copy.animations) {
    auto id = take_id(p);
    if (!id) return std::unexpected(id.error());
    animation.id = *id;
    if (auto to = map.find(animation.shape); to != map.end()) animation.shape = to->second;
    if (animation.start_on)
      if (auto to = map.find(trigger_shape(*animation.start_on)); to != map.end())
        animation.start_on = animation.start_on->with_shape(to->second);
  }
  model_prisk::presentation::remap_attachments(copy.shapes, map);
  p.slides.insert(p.slides.begin() + static_cast<std::ptrdiff_t>(*position + 1), std::move(copy));
  changes.slides.push_back(*copy_id);
  return command::DeleteSlides{{*copy_id}};
}

Result<> exec_arm(PriskDocument& document, const command::MoveSlide& command, Changes&) {
  auto& p = document.presentation;
  const auto position = p.slide_index(command.id);
  if (!position) return std::unexpected(unknown_slide(command.id));
  if (auto moved = p.move_slide(command.id, command.to_index); !moved)
    return std::unexpected(from_model(moved.error()));
  return command::MoveSlide{command.id, static_cast<std::uint32_t>(*position)};
}

Result<> exec_arm(PriskDocument& document, const command::SetSlidesHidden& command, Changes& changes) {
  if (auto found = each_slide_exists(document.presentation, command.slides); !found)
    return std::unexpected(found.error());
  std::vector<NodeId> ids = command.slides;
  std::ranges::sort(ids, {}, &NodeId::value);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  return document.edit_slides(ids, changes, [&](Slide& s) -> Result<void> {
    s.hidden = command.hidden;
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetNotes& command, Changes& changes) {
  if (command.notes)
    if (auto unkept = model_prisk::text::unkept_character(*command.notes)) return std::unexpected(invalid(*unkept));
  return document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    s.notes = command.notes && !command.notes->empty() ? command.notes : std::nullopt;
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetSlideLayout& command, Changes& changes) {
  auto& p = document.presentation;
  const Slide* slide = p.slide(command.slide);
  if (!slide) return std::unexpected(unknown_slide(command.slide));
  const auto current = p.slide_layout(*slide);
  const auto design = p.design_of(*slide);
  if (command.layout.is_custom() && !design.layout(command.layout))
    return std::unexpected(unknown_layout(command.layout));
  const auto target = design.layout_or_builtin(command.layout, p.slide_size.width, p.slide_size.height);
  return document.edit_slide(command.slide, changes, [&](Slide& s) -> Result<void> {
    s.apply_layout(current, target);
    return document.fresh_ids(s.id);
  });
}

Result<> exec_arm(PriskDocument& document, const command::ResetSlide& command, Changes& changes) {
  auto& p = document.presentation;
  if (auto found = each_slide_exists(p, command.slides); !found) return std::unexpected(found.error());
  // Always the primary design's layout (or the one made from its master), whatever the slide's design.
  return document.edit_slides(command.slides, changes, [&](Slide& s) -> Result<void> {
    s.reset_to_layout(p.layout_or_builtin(s.layout));
    return document.fresh_ids(s.id);
  });
}

Result<> exec_arm(PriskDocument& document, const command::RestoreSlides& command, Changes& changes) {
  auto& p = document.presentation;
  auto in_use = all_ids(p);
  const std::size_t count = p.slides.size();
  for (std::size_t k = 0; k < command.slides.size(); ++k) {
    const auto& [position, slide] = command.slides[k];
    if (position > count + k)
      return std::unexpected(invalid("slide index " + std::to_string(position) + " out of range"));
    if (!in_use.insert(slide.id).second)
      return std::unexpected(invalid("id " + std::to_string(slide.id.value) + " is already in use"));
  }
  command::DeleteSlides inverse;
  inverse.ids.reserve(command.slides.size());
  for (const auto& [position, slide] : command.slides) {
    reserve_slide_ids(p, slide);
    p.slides.insert(p.slides.begin() + static_cast<std::ptrdiff_t>(position), slide);
    changes.slides.push_back(slide.id);
    inverse.ids.push_back(slide.id);
  }
  return inverse;
}

Result<> exec_arm(PriskDocument& document, const command::RestoreSlideContent& command, Changes& changes) {
  auto& p = document.presentation;
  for (const auto& slide : command.slides)
    if (!p.slide_index(slide.id)) return std::unexpected(PriskError{PriskError::UnknownSlide{slide.id}});
  std::vector<model_prisk::slide::Slide> replaced;
  replaced.reserve(command.slides.size());
  for (const auto& slide : command.slides) {
    reserve_slide_ids(p, slide);
    auto& live = *p.slide_mut(slide.id);
    replaced.push_back(std::exchange(live, slide));
    changes.slides.push_back(slide.id);
  }
  // Reversed, so that a slide listed twice comes back in its earliest state.
  std::ranges::reverse(replaced);
  return command::RestoreSlideContent{std::move(replaced)};
}

Result<> exec_arm(PriskDocument& document, const command::InsertSlides& command, Changes& changes) {
  return rich::insert_slides(document, command, changes);
}

static_assert(armed(command::SlideCommands{}));

}  // namespace prisk_core::doc
