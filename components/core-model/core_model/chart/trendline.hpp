#pragma once
// Trendline: a fitted line over a series' points: the kind of fit, an optional name, whether the
// equation and R squared are shown, and its line. It describes the fit; it holds no coefficients.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/chart/line_format.hpp"
#include "core_model/chart/trendline_kind.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Trendline {
  TrendlineKind kind;
  std::optional<std::string> name;
  bool display_equation = false;
  bool display_r_squared = false;
  std::optional<LineFormat> line;
  bool operator==(const Trendline&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::Trendline> {
  using T = core_model::chart::Trendline;
  static constexpr std::string_view name = "Trendline";
  static constexpr auto members = json::Members{
      json::required("kind", &T::kind), json::optional("name", &T::name),
      json::defaulted("displayEquation", &T::display_equation, json::omit_if_false),
      json::defaulted("displayRSquared", &T::display_r_squared, json::omit_if_false), json::optional("line", &T::line)};
};
JSON_CODEC(core_model::chart::Trendline);
