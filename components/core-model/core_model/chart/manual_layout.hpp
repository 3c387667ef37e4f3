#pragma once
// ManualLayout: a rectangle placed by hand, in fractions of the chart's size; an absent width or
// height keeps the element's automatic one. No range is checked here: clamping to 0..1 is the
// chart-part reader's and writer's business.
#include <optional>
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace core_model::chart {

struct ManualLayout {
  double x = 0;
  double y = 0;
  std::optional<double> w;
  std::optional<double> h;
  bool operator==(const ManualLayout&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::ManualLayout> {
  using T = core_model::chart::ManualLayout;
  static constexpr std::string_view name = "ManualLayout";
  static constexpr auto members = json::Members{json::required("x", &T::x), json::required("y", &T::y),
                                                json::optional("w", &T::w), json::optional("h", &T::h)};
};
JSON_CODEC(core_model::chart::ManualLayout);
