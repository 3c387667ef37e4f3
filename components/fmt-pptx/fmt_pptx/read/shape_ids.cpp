/*
 * Replaces file ids by presentation-wide node ids in two passes over the shapes of a part.
 * assign_ids fills the table and remap_attachments reads it, so the second may run only after all
 * the part's shapes have been through the first.
 */
#include "fmt_pptx/read/shape_ids.hpp"

#include <limits>
#include <optional>
#include <variant>

namespace fmt_pptx::read {

namespace {

using model_prisk::NodeId;
using model_prisk::shape::GroupShape;
using model_prisk::shape::Shape;

// True when the attachment had to go.
bool remap(std::optional<model_prisk::connector::Attach>& attach, const FileIds& ids) {
  if (!attach) return false;
  const std::uint64_t file_id = attach->shape.value;
  // The range is tested before narrowing: 4294967297 cast to 32 bits would become 1 and attach the
  // connector to an unrelated shape.
  auto it =
      file_id <= std::numeric_limits<std::uint32_t>::max() ? ids.find(static_cast<std::uint32_t>(file_id)) : ids.end();
  if (it == ids.end()) {
    attach.reset();
    return true;
  }
  attach->shape = it->second;
  return false;
}

}  // namespace

void assign_ids(model_prisk::presentation::Presentation& presentation, Shape& shape, FileIds& ids) {
  // The file id sits in the same field as the node id, so it must be saved before the next line
  // overwrites it.
  const std::uint64_t file_id = shape.id.value;
  shape.id = presentation.reserve_id(NodeId{presentation.next_id});
  shape.fill_default_name();
  if (file_id >= 1 && file_id <= std::numeric_limits<std::uint32_t>::max())
    ids.try_emplace(static_cast<std::uint32_t>(file_id), shape.id);
  if (auto* group = std::get_if<GroupShape>(&shape.kind))
    for (Shape& child : group->children) assign_ids(presentation, child, ids);
}

bool remap_attachments(std::span<Shape> shapes, const FileIds& ids) {
  bool removed = false;
  for (Shape& shape : shapes) {
    if (auto* connector = std::get_if<model_prisk::connector::Connector>(&shape.kind)) {
      // `|=` evaluates its right side even when `removed` is already true, so both ends get
      // translated; a short-circuiting `||` would skip some.
      removed |= remap(connector->start, ids);
      removed |= remap(connector->end, ids);
    } else if (auto* group = std::get_if<GroupShape>(&shape.kind)) {
      removed |= remap_attachments(group->children, ids);
    }
  }
  return removed;
}

}  // namespace fmt_pptx::read
