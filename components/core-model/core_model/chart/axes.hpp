#pragma once
// Axes: the category and value axes of a chart's primary axis group, and the value axis of its
// secondary group when one is kept. The default axes (a chart's, when none are given) differ from
// two default axes only in the value axis's major gridlines.
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/axis.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Axes {
  Axis cat;
  Axis val;
  std::optional<Axis> second_val;
  bool operator==(const Axes&) const = default;

  // The axes of a chart that names none: the value axis has major gridlines.
  static Axes default_axes() {
    Axes axes;
    axes.val.major_gridlines = true;
    return axes;
  }
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::Axes> {
  using T = core_model::chart::Axes;
  static constexpr std::string_view name = "Axes";
  static constexpr auto members = json::Members{json::required("cat", &T::cat), json::required("val", &T::val),
                                                json::optional("secondVal", &T::second_val)};
};
JSON_CODEC(core_model::chart::Axes);
