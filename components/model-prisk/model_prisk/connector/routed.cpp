#include <array>
#include <cmath>
#include <vector>

#include "base/exact.hpp"
#include "core_model/geometry/arc.hpp"
#include "core_model/geometry/connector.hpp"
#include "model_prisk/connector/layout.hpp"
#include "model_prisk/route/route.hpp"

namespace model_prisk::connector {

namespace {

// How far the fitted preset may stray from the routed path, in EMU.
constexpr double fit_tolerance = 50;

// A site strictly inside its shape (a centre site, say) starts the route on the edge it faces.
route::Point onto_edge(route::Point p, const route::Box& box, unsigned direction) {
  if (!(box.left + 0.5 < p.x && p.x < box.right - 0.5 && box.top + 0.5 < p.y && p.y < box.bottom - 0.5)) return p;
  switch (direction) {
    case route::right: p.x = box.right; break;
    case route::down: p.y = box.bottom; break;
    case route::left: p.x = box.left; break;
    default: p.y = box.top; break;
  }
  return p;
}

}  // namespace

shape::Transform frame_between(route::Point s, route::Point e, bool vertical_first) {
  const double dx = e.x - s.x, dy = e.y - s.y;
  shape::Transform t;
  if (!vertical_first) {
    t.x = base::round_half_away(std::min(s.x, e.x));
    t.y = base::round_half_away(std::min(s.y, e.y));
    t.w = base::round_half_away(std::abs(dx));
    t.h = base::round_half_away(std::abs(dy));
    t.flip_h = dx < 0;
    t.flip_v = dy < 0;
    return t;
  }
  const double cx = (s.x + e.x) * 0.5, cy = (s.y + e.y) * 0.5;
  t.x = base::round_half_away(cx - std::abs(dy) * 0.5);
  t.y = base::round_half_away(cy - std::abs(dx) * 0.5);
  t.w = base::round_half_away(std::abs(dy));
  t.h = base::round_half_away(std::abs(dx));
  t.rotation_deg = 90;
  t.flip_h = dy < 0;
  t.flip_v = dx > 0;
  return t;
}

unsigned direction_of(double angle_deg) {
  if (!std::isfinite(angle_deg)) return route::right;
  double a = std::fmod(angle_deg, 360.0);
  if (a < 0) a += 360.0;
  // a lies in [0, 360], so the quarter is 0 to 4 and 4 wraps round to right.
  return static_cast<unsigned>(std::floor((a + 45) / 90)) % 4;
}

std::optional<Routed> routed(const route::Box& a, const route::Box& b, route::Point s, double start_angle,
                             route::Point e, double end_angle, route::Point origin) {
  const unsigned sd = direction_of(start_angle), ed = direction_of(end_angle);
  const std::array<route::Box, 2> obstacles{a, b};
  const auto corners = route::route(onto_edge(s, a, sd), sd, onto_edge(e, b, ed), ed, obstacles);
  if (!corners) return std::nullopt;

  thread_local std::vector<route::Point> full;  // scratch, kept from one call to the next
  full.clear();
  full.push_back(s);
  full.insert(full.end(), corners->begin(), corners->end());
  full.push_back(e);
  const std::vector<route::Point> path = route::simplify(full);
  const std::size_t n = path.size();
  if (n < 3 || n > route::max_points) return std::nullopt;

  Routed out;
  out.bends = static_cast<std::uint8_t>(n - 2);
  const bool vertical_first = std::abs(path[0].x - path[1].x) < route::tolerance;
  const route::Point so{s.x - origin.x, s.y - origin.y}, eo{e.x - origin.x, e.y - origin.y};
  out.frame = frame_between(so, eo, vertical_first);

  // The path in the frame's own coordinates: back about the centre, then unmirrored.
  const double x = static_cast<double>(out.frame.x), y = static_cast<double>(out.frame.y);
  const double w = static_cast<double>(out.frame.w), h = static_cast<double>(out.frame.h);
  const double th = out.frame.rotation_deg * core_model::geometry::deg_to_rad;
  const double c = th == 0 ? 1 : std::cos(th), sn = th == 0 ? 0 : std::sin(th);
  std::array<route::Point, route::max_points> local;
  for (std::size_t i = 0; i < n; ++i) {
    const route::Point& p = path[i];
    const double qx = p.x - origin.x - (x + w / 2), qy = p.y - origin.y - (y + h / 2);
    double lx = c * qx + sn * qy + w / 2, ly = c * qy - sn * qx + h / 2;
    if (out.frame.flip_h) lx = w - lx;
    if (out.frame.flip_v) ly = h - ly;
    local[i] = {lx, ly};
  }

  // Adjust values in 100000ths of the frame; 50000 is what an absent one means. On a frame of no
  // extent only a bend on the frame itself can be expressed.
  const auto put = [&](const char* name, double v, double extent) {
    if (extent == 0) return std::abs(v) < 1;
    const std::int64_t value = base::round_half_away(v / extent * 100000);
    if (value != 50000) out.adjust.emplace(name, value);
    return true;
  };
  if (out.bends >= 2 && !put("adj1", local[1].x, w)) return std::nullopt;
  if (out.bends >= 3 && !put("adj2", local[2].y, h)) return std::nullopt;
  if (out.bends >= 4 && !put("adj3", local[3].x, w)) return std::nullopt;

  const auto preset = core_model::geometry::ConnectorKind{core_model::geometry::ConnectorKind::Elbow}.points(
      out.bends, out.adjust, w, h);
  if (preset.size() != n) return std::nullopt;
  for (std::size_t i = 0; i < n; ++i)
    if (!(std::abs(preset[i].first - local[i].x) < fit_tolerance &&
          std::abs(preset[i].second - local[i].y) < fit_tolerance))
      return std::nullopt;
  return out;
}

}  // namespace model_prisk::connector
