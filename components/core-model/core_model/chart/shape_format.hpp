#pragma once
// ShapeFormat: the fill, outline and shadow flag of a chart element that covers an area. An absent
// fill says nothing about the fill; the fill None says the area is not filled.
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/area_fill.hpp"
#include "core_model/chart/line_format.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct ShapeFormat {
  std::optional<AreaFill> fill;
  std::optional<LineFormat> line;
  // Casts an outer shadow; the format holds no shadow parameters.
  bool shadow = false;

  // True when the format sets nothing: no shadow, no fill (None counts as set) and no line (an
  // empty line format counts as set).
  bool is_empty() const { return !shadow && !fill && !line; }

  bool operator==(const ShapeFormat&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::ShapeFormat> {
  using T = core_model::chart::ShapeFormat;
  static constexpr std::string_view name = "ShapeFormat";
  static constexpr auto members = json::Members{json::optional("fill", &T::fill), json::optional("line", &T::line),
                                                json::defaulted("shadow", &T::shadow, json::omit_if_false)};
};
JSON_CODEC(core_model::chart::ShapeFormat);
