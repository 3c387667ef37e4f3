// Rerouting one connector after the shapes it is attached to moved. An elbow or curved connector
// with both ends on sites is routed around the two shapes and fitted to a bent-connector preset;
// otherwise (a straight connector, a free or lost end, no route that fits) it gets the simple
// layout: the frame spanned by its two end points, with an L or Z chosen from the sites'
// directions. A curved connector is laid out exactly like an elbow one and keeps its kind.
#include <array>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "core_model/geometry/arc.hpp"
#include "model_prisk/connector/ancestors.hpp"
#include "model_prisk/connector/layout.hpp"
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

namespace {

using core_model::geometry::ConnectorKind;

struct End {
  route::Point point;
  double angle = 0;
  bool resolved = false;
  shape::Transform frame;  // of the attached shape on the slide, when resolved
};

// The connector's own end points on the slide, from its frame: (0, 0) and (w, h) of the box,
// mirrored, turned about the centre and moved by the group's corner.
std::pair<route::Point, route::Point> present_ends(const shape::Transform& t, route::Point origin) {
  const double w = static_cast<double>(t.w), h = static_cast<double>(t.h);
  const double r = t.rotation_deg * core_model::geometry::deg_to_rad;
  const double c = std::cos(r), s = std::sin(r);
  const double cx = static_cast<double>(t.x) + w / 2, cy = static_cast<double>(t.y) + h / 2;
  const auto place = [&](double lx, double ly) {
    return route::Point{cx + c * (lx - w / 2) - s * (ly - h / 2) + origin.x,
                        cy + s * (lx - w / 2) + c * (ly - h / 2) + origin.y};
  };
  const double sx = t.flip_h ? w : 0, sy = t.flip_v ? h : 0;
  return {place(sx, sy), place(w - sx, h - sy)};
}

bool vertical(double angle_deg) {
  const double a = angle_deg * core_model::geometry::deg_to_rad;
  return std::abs(std::sin(a)) > std::abs(std::cos(a));
}

}  // namespace

bool Slide::reroute_connector(NodeId id) {
  std::vector<shape::Transform> stack;
  // The connector lies in this slide's own shapes, which are not const here.
  auto* s = const_cast<shape::Shape*>(connector::locate(shapes, id, stack));
  auto* c = s == nullptr ? nullptr : std::get_if<connector::Connector>(&s->kind);
  if (c == nullptr || (!c->start && !c->end)) return false;

  // Inside a group the frame is relative to its corner; a turned or mirrored group is left alone.
  route::Point origin;
  if (!stack.empty()) {
    const shape::Transform& p = stack.back();
    if (p.rotation_deg != 0 || p.flip_h || p.flip_v) return false;
    origin = {static_cast<double>(p.x), static_cast<double>(p.y)};
  }

  // Both ends' shapes from one walk (a free end looks for its partner's shape again).
  const NodeId start_id = c->start ? c->start->shape : c->end->shape;
  const NodeId end_id = c->end ? c->end->shape : start_id;
  const std::array<connector::Located, 2> attached = connector::locate_pair(shapes, start_id, end_id);

  // An end whose site cannot be found keeps its present point (worked out only then).
  const auto resolve = [&](const std::optional<connector::Attach>& attach, const connector::Located* shape,
                           bool first) {
    if (attach)
      if (const auto placed = connector::placed_site(*shape, attach->site))
        return End{{placed->site.x, placed->site.y}, placed->site.angle_deg, true, placed->frame};
    const auto [present_start, present_end] = present_ends(s->transform, origin);
    return End{first ? present_start : present_end, 0, false, {}};
  };
  const End start = resolve(c->start, &attached[0], true);
  const End end = resolve(c->end, &attached[1], false);

  const bool bent = c->kind == ConnectorKind::Elbow || c->kind == ConnectorKind::Curved;
  // A resolved site comes with its shape's frame on the slide.
  if (bent && start.resolved && end.resolved) {
    if (auto r = connector::routed(start.frame.bounds(), end.frame.bounds(), start.point, start.angle, end.point,
                                   end.angle, origin)) {
      if (r->frame == s->transform && r->bends == c->bends && r->adjust == c->adjust) return false;
      s->transform = r->frame;
      c->bends = r->bends;
      c->adjust = std::move(r->adjust);
      return true;
    }
  }

  bool vertical_first = false;
  std::uint8_t bends = c->bends;
  if (bent) {
    if (start.resolved && end.resolved) {
      vertical_first = vertical(start.angle);
      bends = vertical(start.angle) != vertical(end.angle) ? 1 : 2;
    } else if (start.resolved) {
      vertical_first = vertical(start.angle);
      bends = 2;
    } else if (end.resolved) {
      vertical_first = vertical(end.angle);
      bends = 2;
    }
  }
  const shape::Transform frame =
      connector::frame_between({start.point.x - origin.x, start.point.y - origin.y},
                               {end.point.x - origin.x, end.point.y - origin.y}, vertical_first);
  if (frame == s->transform && bends == c->bends) return false;
  s->transform = frame;
  if (bends != c->bends) {
    c->bends = bends;
    c->adjust.clear();
  }
  return true;
}

}  // namespace model_prisk::slide
