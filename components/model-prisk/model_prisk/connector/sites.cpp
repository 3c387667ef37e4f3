// Connection sites and positions on the slide: a shape's sites in its own box, the frame of a
// shape composed through its groups, a site placed on the slide and the box of a turned frame. At
// every level a frame's flips act inside its box first and its rotation turns about its centre
// after them.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>

#include "core_model/geometry/arc.hpp"
#include "model_prisk/connector/ancestors.hpp"
#include "model_prisk/slide/slide.hpp"

namespace model_prisk {

namespace {

// Shapes that are boxes of content take the four side centres of a rectangle and its centre.
std::vector<core_model::geometry::Site> rect_sites(double w, double h) {
  static const core_model::geometry::Preset rect{core_model::geometry::NamedPreset::Rect};
  return rect.connection_sites({}, w, h);
}

}  // namespace

namespace connector {

const shape::Shape* locate(std::span<const shape::Shape> shapes, NodeId id, std::vector<shape::Transform>& stack) {
  for (const shape::Shape& s : shapes) {
    if (s.id == id) return &s;
    const auto* group = std::get_if<shape::GroupShape>(&s.kind);
    if (group == nullptr) continue;
    stack.push_back(stack.empty() ? s.transform : s.absolute_transform(stack.back()));
    if (const shape::Shape* hit = locate(group->children, id, stack)) return hit;
    stack.pop_back();
  }
  return nullptr;
}

bool ancestors(std::span<const shape::Shape> shapes, NodeId id, std::vector<shape::Transform>& stack) {
  return locate(shapes, id, stack) != nullptr;
}

namespace {

// Fills the entries of `out` still empty whose id is a shape's in `shapes`, below `group` (the
// frame of the enclosing group on the slide, null at the top); false once both are filled.
bool walk_pair(std::span<const shape::Shape> shapes, const shape::Transform* group, const std::array<NodeId, 2>& ids,
               std::array<Located, 2>& out) {
  for (const shape::Shape& s : shapes) {
    if (s.id == ids[0] || s.id == ids[1]) {
      const std::optional<shape::Transform> frame = group == nullptr ? std::nullopt : std::optional{*group};
      for (std::size_t i = 0; i < 2; ++i)
        if (out[i].shape == nullptr && ids[i] == s.id) out[i] = {&s, frame};
      if (out[0].shape != nullptr && out[1].shape != nullptr) return false;
    }
    const auto* children = std::get_if<shape::GroupShape>(&s.kind);
    if (children == nullptr) continue;
    const shape::Transform frame = group == nullptr ? s.transform : s.absolute_transform(*group);
    if (!walk_pair(children->children, &frame, ids, out)) return false;
  }
  return true;
}

}  // namespace

std::array<Located, 2> locate_pair(std::span<const shape::Shape> shapes, NodeId first, NodeId second) {
  std::array<Located, 2> out;
  walk_pair(shapes, nullptr, {first, second}, out);
  return out;
}

std::optional<PlacedSite> placed_site(std::span<const shape::Shape> shapes, NodeId id, std::uint32_t site) {
  std::vector<shape::Transform> stack;
  const shape::Shape* s = locate(shapes, id, stack);
  if (s == nullptr) return std::nullopt;
  return placed_site(Located{s, stack.empty() ? std::nullopt : std::optional{stack.back()}}, site);
}

std::optional<PlacedSite> placed_site(const Located& found, std::uint32_t site) {
  const shape::Shape* s = found.shape;
  if (s == nullptr) return std::nullopt;
  const std::vector<core_model::geometry::Site> sites = s->connection_sites();
  if (sites.empty()) return std::nullopt;
  const shape::Transform frame = found.group ? s->absolute_transform(*found.group) : s->transform;
  const core_model::geometry::Site& local = site < sites.size() ? sites[site] : sites.back();

  const double W = static_cast<double>(frame.w), H = static_cast<double>(frame.h);
  const double a = local.angle_deg * core_model::geometry::deg_to_rad;
  double sx = local.x, sy = local.y, dx = std::cos(a), dy = std::sin(a);
  if (frame.flip_h) {
    sx = W - sx;
    dx = -dx;
  }
  if (frame.flip_v) {
    sy = H - sy;
    dy = -dy;
  }
  // An unturned frame (the usual one) needs no sine: cos 0 and sin 0 are exactly 1 and 0.
  const double r = frame.rotation_deg * core_model::geometry::deg_to_rad;
  const double c = frame.rotation_deg == 0 ? 1 : std::cos(r), sn = frame.rotation_deg == 0 ? 0 : std::sin(r);
  const double x = static_cast<double>(frame.x) + W / 2 + c * (sx - W / 2) - sn * (sy - H / 2);
  const double y = static_cast<double>(frame.y) + H / 2 + sn * (sx - W / 2) + c * (sy - H / 2);
  const double angle = std::atan2(sn * dx + c * dy, c * dx - sn * dy) * core_model::geometry::rad_to_deg;
  return PlacedSite{{x, y, angle}, frame};
}

}  // namespace connector

namespace shape {

std::vector<core_model::geometry::Site> Shape::connection_sites() const {
  const double w = static_cast<double>(transform.w);
  const double h = static_cast<double>(transform.h);
  if (const auto* a = std::get_if<AutoShape>(&kind)) return a->geometry.connection_sites(a->adjust, w, h);
  if (std::holds_alternative<GroupShape>(kind) || std::holds_alternative<connector::Connector>(kind)) return {};
  return rect_sites(w, h);
}

route::Box Transform::bounds() const {
  const double hw = static_cast<double>(w) * 0.5;
  const double hh = static_cast<double>(h) * 0.5;
  const double cx = static_cast<double>(x) + hw;
  const double cy = static_cast<double>(y) + hh;
  const double c = rotation_deg == 0 ? 1 : std::cos(rotation_deg * core_model::geometry::deg_to_rad);
  const double s = rotation_deg == 0 ? 0 : std::sin(rotation_deg * core_model::geometry::deg_to_rad);
  route::Box box{cx, cy, cx, cy};
  bool first = true;
  for (const double ox : {-hw, hw}) {
    for (const double oy : {-hh, hh}) {
      const double px = cx + c * ox - s * oy;
      const double py = cy + s * ox + c * oy;
      box = first ? route::Box{px, py, px, py}
                  : route::Box{std::min(box.left, px), std::min(box.top, py), std::max(box.right, px),
                               std::max(box.bottom, py)};
      first = false;
    }
  }
  return box;
}

}  // namespace shape

namespace slide {

std::optional<shape::Transform> Slide::absolute_transform(NodeId id) const {
  std::vector<shape::Transform> stack;
  const shape::Shape* s = connector::locate(shapes, id, stack);
  if (s == nullptr) return std::nullopt;
  if (stack.empty()) return s->transform;
  return s->absolute_transform(stack.back());
}

std::optional<core_model::geometry::Site> Slide::site_position(NodeId id, std::uint32_t site) const {
  const auto placed = connector::placed_site(shapes, id, site);
  if (!placed) return std::nullopt;
  return placed->site;
}

}  // namespace slide

}  // namespace model_prisk
