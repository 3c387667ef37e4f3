#include "core_model/geometry/connector.hpp"

#include <charconv>

namespace core_model::geometry {
namespace {

// The preset name's number N (an optional plus, then digits, at most 255); the bend count is
// N - 1 for N from 2 to 5.
std::optional<std::uint8_t> bends_of(std::string_view digits) {
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  unsigned n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc{} || end != digits.data() + digits.size() || n > 255) return std::nullopt;
  if (n < 2 || n > 5) return std::nullopt;
  return static_cast<std::uint8_t>(n - 1);
}

double adjust(const Adjusts& adjusts, std::string_view name) {
  const auto found = adjusts.find(name);
  return found == adjusts.end() ? 50000.0 : static_cast<double>(found->second);
}

}  // namespace

std::optional<std::pair<ConnectorKind, std::uint8_t>> ConnectorKind::from_prst(std::string_view name) {
  constexpr std::string_view bent = "bentConnector";
  constexpr std::string_view curved = "curvedConnector";
  if (name == "straightConnector1" || name == "line") return std::pair{ConnectorKind{Straight}, std::uint8_t{2}};
  if (name.size() > bent.size() && name.starts_with(bent)) {
    if (const auto bends = bends_of(name.substr(bent.size()))) return std::pair{ConnectorKind{Elbow}, *bends};
  }
  if (name.size() > curved.size() && name.starts_with(curved)) {
    if (const auto bends = bends_of(name.substr(curved.size()))) return std::pair{ConnectorKind{Curved}, *bends};
  }
  return std::nullopt;
}

std::string ConnectorKind::prst(std::uint8_t bends) const {
  const int n = bends == 0 ? 2 : bends < 4 ? bends + 1 : 5;
  switch (value_) {
    case Straight: return "straightConnector1";
    case Elbow: return "bentConnector" + std::to_string(n);
    case Curved: return "curvedConnector" + std::to_string(n);
  }
  return "straightConnector1";
}

std::vector<ConnectorKind::Point> ConnectorKind::points(std::uint8_t bends, const Adjusts& adjusts, double w,
                                                        double h) const {
  if (value_ == Straight) return {{0, 0}, {w, h}};
  const double x1 = (adjust(adjusts, "adj1") / 100000) * w;
  const double y2 = (adjust(adjusts, "adj2") / 100000) * h;
  const double x3 = (adjust(adjusts, "adj3") / 100000) * w;
  switch (bends) {
    case 0:
    case 1: return {{0, 0}, {w, 0}, {w, h}};
    case 2: return {{0, 0}, {x1, 0}, {x1, h}, {w, h}};
    case 3: return {{0, 0}, {x1, 0}, {x1, y2}, {w, y2}, {w, h}};
    default: return {{0, 0}, {x1, 0}, {x1, y2}, {x3, y2}, {x3, h}, {w, h}};
  }
}

std::vector<PathCmd> ConnectorKind::path(std::uint8_t bends, const Adjusts& adjusts, double w, double h) const {
  const std::vector<Point> p = points(bends, adjusts, w, h);
  std::vector<PathCmd> out{MoveTo{0, 0}};
  if (value_ != Curved) {
    for (std::size_t i = 1; i < p.size(); ++i) out.push_back(LineTo{p[i].first, p[i].second});
    return out;
  }
  if (bends <= 1) {
    out.push_back(CubicTo{w / 2, 0, w, h / 2, w, h});
  } else if (bends == 2) {
    const double x = p[1].first;
    out.push_back(CubicTo{x / 2, 0, x, h * 0.25, x, h / 2});
    out.push_back(CubicTo{x, 3 * h * 0.25, (x + w) / 2, h, w, h});
  } else {
    // Through the midpoints of the inner segments; the last curve ends at the route's end.
    const std::size_t n = p.size();
    for (std::size_t i = 1; i + 1 < n; ++i) {
      const Point end =
          i == n - 2 ? p[n - 1] : Point{(p[i].first + p[i + 1].first) * 0.5, (p[i].second + p[i + 1].second) * 0.5};
      out.push_back(QuadTo{p[i].first, p[i].second, end.first, end.second});
    }
  }
  return out;
}

}  // namespace core_model::geometry

JSON_CODEC_DEFINE(core_model::geometry::ConnectorKind)
