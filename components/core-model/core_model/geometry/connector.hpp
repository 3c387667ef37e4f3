#pragma once
// ConnectorKind: the family of a connector's geometry (straight, elbow or curved). With a bend
// count (1 to 4; 0 counts as 1, above 4 as 4) it names the OOXML connector presets
// straightConnector1, bentConnector2..5 and curvedConnector2..5, whose routes run from (0, 0) to
// (w, h) of the connector's box with bends at adj1, adj2, adj3 (100000ths of the box, 50000 each
// when absent).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/path.hpp"
#include "json/json.hpp"

namespace core_model::geometry {

class ConnectorKind {
 public:
  enum Value : std::uint8_t { Straight, Elbow, Curved };
  using Point = std::pair<double, double>;

  constexpr ConnectorKind(Value value = Straight) : value_(value) {}  // NOLINT: an enum with operations
  constexpr operator Value() const { return value_; }                 // NOLINT

  // The family and bend count of a connector preset name, compared exactly; "line" is straight.
  static std::optional<std::pair<ConnectorKind, std::uint8_t>> from_prst(std::string_view name);
  // The preset name of this family with a bend count.
  std::string prst(std::uint8_t bends) const;
  // The route as a polyline, and the drawable path through it (lines, or curves for curved).
  std::vector<Point> points(std::uint8_t bends, const Adjusts& adjusts, double w, double h) const;
  std::vector<PathCmd> path(std::uint8_t bends, const Adjusts& adjusts, double w, double h) const;

 private:
  Value value_;
};

}  // namespace core_model::geometry

template <>
struct json::Enum<core_model::geometry::ConnectorKind> {
  using K = core_model::geometry::ConnectorKind;
  static constexpr std::string_view name = "ConnectorKind";
  static constexpr std::array<std::pair<K, std::string_view>, 3> names{
      {{K::Straight, "straight"}, {K::Elbow, "elbow"}, {K::Curved, "curved"}}};
};
JSON_CODEC(core_model::geometry::ConnectorKind);
