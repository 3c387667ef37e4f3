#include "prisk_core/doc/ids.hpp"

#include <string>

namespace prisk_core::doc {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;

namespace {

const std::vector<Shape>* members_of(const Shape& shape) {
  const auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind);
  return group ? &group->children : nullptr;
}

std::vector<Shape>* members_of(Shape& shape) {
  auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind);
  return group ? &group->children : nullptr;
}

void insert_shapes(std::unordered_set<NodeId>& out, std::span<const Shape> shapes) {
  for_each_shape(shapes, [&](const Shape& s) { out.insert(s.id); });
}

}  // namespace

Ids Ids::create(const Presentation&) { return Ids(); }

std::expected<NodeId, PriskError> Ids::resolve(Presentation& presentation, Changes& changes, RequestedId requested) {
  if (!requested) {
    auto id = take_id(presentation);
    if (id) claimed_.insert(*id);
    return id;
  }
  if (*requested < 0) {
    if (!temporaries_.insert(*requested).second)
      return std::unexpected(invalid("temporary id " + std::to_string(*requested) + " used twice"));
    auto id = take_id(presentation);
    if (!id) return id;
    changes.id_map.emplace_back(*requested, *id);
    claimed_.insert(*id);
    return id;
  }
  const NodeId wanted{static_cast<std::uint64_t>(*requested)};
  // The walk over the whole presentation is only paid for by a command that names an id. It sees
  // the presentation as it is now: nodes this command added already count as taken.
  if (!in_use_) in_use_ = all_ids(presentation);
  if (in_use_->contains(wanted) || claimed_.contains(wanted))
    return std::unexpected(invalid("id " + std::to_string(wanted.value) + " is already in use"));
  presentation.reserve_id(wanted);
  claimed_.insert(wanted);
  return wanted;
}

std::expected<NodeId, PriskError> take_id(Presentation& presentation) {
  if (presentation.next_id == Presentation::no_ids_left) return std::unexpected(invalid("no node ids left"));
  return NodeId{presentation.next_id++};
}

std::expected<std::vector<RequestedId>, PriskError> id_layout(std::span<const std::int64_t> requested, std::size_t n) {
  if (requested.empty()) return std::vector<RequestedId>(n);
  if (requested.size() != n)
    return std::unexpected(
        invalid("expected 0 or " + std::to_string(n) + " new ids, got " + std::to_string(requested.size())));
  return std::vector<RequestedId>(requested.begin(), requested.end());
}

void for_each_shape(std::span<const Shape> shapes, const std::function<void(const Shape&)>& visit) {
  for (const Shape& shape : shapes) {
    visit(shape);
    if (const auto* members = members_of(shape)) for_each_shape(*members, visit);
  }
}

void for_each_shape_mut(std::span<Shape> shapes, const std::function<void(Shape&)>& visit) {
  for (Shape& shape : shapes) {
    visit(shape);
    if (auto* members = members_of(shape)) for_each_shape_mut(*members, visit);
  }
}

std::vector<NodeId> shape_ids(std::span<const Shape> shapes) {
  std::vector<NodeId> out;
  for_each_shape(shapes, [&](const Shape& s) { out.push_back(s.id); });
  return out;
}

std::size_t count_shapes(std::span<const Shape> shapes) {
  std::size_t n = 0;
  for_each_shape(shapes, [&](const Shape&) { ++n; });
  return n;
}

std::unordered_set<NodeId> all_ids(const Presentation& presentation) {
  std::unordered_set<NodeId> out;
  for (const auto& slide : presentation.slides) {
    out.insert(slide.id);
    insert_shapes(out, slide.shapes);
    for (const auto& animation : slide.animations) out.insert(animation.id);
  }
  insert_shapes(out, presentation.master.shapes);
  for (const auto& layout : presentation.layouts) insert_shapes(out, layout.shapes);
  return out;
}

std::expected<void, PriskError> reid_from_counter(Presentation& presentation, std::span<Shape> shapes) {
  std::optional<PriskError> failed;
  for_each_shape_mut(shapes, [&](Shape& s) {
    if (failed) return;
    auto id = take_id(presentation);
    if (id) s.id = *id;
    else failed = id.error();
  });
  if (failed) return std::unexpected(*failed);
  return {};
}

std::expected<void, PriskError> reid_from_layout(Presentation& presentation, Ids& ids, Changes& changes,
                                                 std::span<const RequestedId> layout, std::size_t& cursor,
                                                 std::span<Shape> shapes) {
  std::optional<PriskError> failed;
  for_each_shape_mut(shapes, [&](Shape& s) {
    if (failed) return;
    const RequestedId requested = cursor < layout.size() ? layout[cursor] : RequestedId{};
    ++cursor;
    auto id = ids.resolve(presentation, changes, requested);
    if (id) s.id = *id;
    else failed = id.error();
  });
  if (failed) return std::unexpected(*failed);
  return {};
}

void reserve_slide_ids(Presentation& presentation, const model_prisk::slide::Slide& slide) {
  presentation.reserve_id(slide.id);
  for_each_shape(slide.shapes, [&](const Shape& s) { presentation.reserve_id(s.id); });
  for (const auto& animation : slide.animations) presentation.reserve_id(animation.id);
}

}  // namespace prisk_core::doc
