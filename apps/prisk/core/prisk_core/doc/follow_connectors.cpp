// Connector following: after a slide edit, connectors stay attached to what they are attached to
// and are laid out again when they or those shapes changed.
#include <optional>
#include <vector>

#include "base/exact.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

using model_prisk::connector::Connector;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;
using model_prisk::slide::Slide;

namespace {

const Connector* connector_on(const Slide& slide, NodeId id) {
  const Shape* shape = slide.find_shape(id);
  return shape ? std::get_if<Connector>(&shape->kind) : nullptr;
}

// A shape's frame on the slide with its connection sites; none when it is not on the slide.
struct Placement {
  Transform frame;
  std::vector<core_model::geometry::Site> sites;
  bool operator==(const Placement&) const = default;
};

// The frame is the absolute one, so moving a group also changes the placement of the shapes inside
// it.
std::optional<Placement> placement(const Slide& slide, NodeId id) {
  const Shape* shape = slide.find_shape(id);
  auto frame = shape ? slide.absolute_transform(id) : std::nullopt;
  if (!frame) return std::nullopt;
  return Placement{*frame, shape->connection_sites()};
}

bool end_changed(const Slide& old_slide, const Slide& new_slide,
                 const std::optional<model_prisk::connector::Attach>& end) {
  // A free end never counts as changed.
  if (!end) return false;
  return placement(old_slide, end->shape) != placement(new_slide, end->shape);
}

// The attached shape was carried along with the connector by the same offset, unchanged otherwise.
bool carried_along(const Slide& old_slide, const Slide& new_slide, NodeId shape_id, std::int64_t dx, std::int64_t dy) {
  const Shape* before = old_slide.find_shape(shape_id);
  const Shape* after = new_slide.find_shape(shape_id);
  const auto a = old_slide.absolute_transform(shape_id);
  const auto b = new_slide.absolute_transform(shape_id);
  if (!before || !after || !a || !b) return false;
  // Sizes, rotation, flips and content must match exactly; only the position may differ, and by
  // just the connector's own offset.
  return a->w == b->w && a->h == b->h && a->rotation_deg == b->rotation_deg && a->flip_h == b->flip_h &&
         a->flip_v == b->flip_v && before->kind == after->kind && base::saturating_sub(b->x, a->x) == dx &&
         base::saturating_sub(b->y, a->y) == dy;
}

// Ends to release, noted during the scan and applied after it; a connector losing both ends gets
// two entries.
struct Detach {
  NodeId connector;
  bool start = false;
  bool end = false;
};

}  // namespace

void follow_connectors(const Slide& old_slide, Slide& new_slide) {
  // Runs first, so the ends compared below are those left after this step.
  new_slide.detach_missing();
  std::vector<Detach> detach;
  std::vector<NodeId> reroute;
  for (NodeId id : new_slide.connector_ids()) {
    const Connector* now = connector_on(new_slide, id);
    if (!now) continue;
    const Connector* was = connector_on(old_slide, id);
    // A connector the old slide lacks counts as changed and is laid out.
    const bool members_changed = !was || *was != *now;
    const bool start_changed = end_changed(old_slide, new_slide, now->start);
    const bool end_moved = end_changed(old_slide, new_slide, now->end);
    if (!members_changed) {
      const auto a = old_slide.absolute_transform(id);
      const auto b = new_slide.absolute_transform(id);
      // The connector's own data is the same but its frame moved. An end whose shape stayed put is
      // released, or a later layout would pull the connector back to it. Dragged by 100 with both
      // shapes still, it loses both ends and is not rerouted.
      if (a != b) {
        if (now->start && !start_changed) detach.push_back({id, true, false});
        if (now->end && !end_moved) detach.push_back({id, false, true});
        const std::int64_t dx = a && b ? base::saturating_sub(b->x, a->x) : 0;
        const std::int64_t dy = a && b ? base::saturating_sub(b->y, a->y) : 0;
        const bool together = a && b &&
                              (!now->start || carried_along(old_slide, new_slide, now->start->shape, dx, dy)) &&
                              (!now->end || carried_along(old_slide, new_slide, now->end->shape, dx, dy));
        // Connector and attached shapes moved as one, say all from x 500 to 600 (dx 100), so the
        // route still fits and is kept. Had the end's shape moved by 40 instead, the connector
        // would be rerouted.
        if (together) continue;
      }
    }
    if (members_changed || start_changed || end_moved) reroute.push_back(id);
  }
  for (const Detach& d : detach) {
    Shape* shape = new_slide.find_shape_mut(d.connector);
    auto* connector = shape ? std::get_if<Connector>(&shape->kind) : nullptr;
    if (!connector) continue;
    if (d.start) connector->start.reset();
    if (d.end) connector->end.reset();
  }
  // Follows the detaching, so that released ends no longer steer the new route.
  for (NodeId id : reroute) new_slide.reroute_connector(id);
}

}  // namespace prisk_core::doc
