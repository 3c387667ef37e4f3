#pragma once
// Marker: the symbol drawn at the points of a series, with its size in points, fill and outline.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/fill.hpp"
#include "core_model/chart/line_format.hpp"
#include "core_model/chart/marker_symbol.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct Marker {
  MarkerSymbol symbol = MarkerSymbol::Auto;
  std::optional<std::uint8_t> size;
  std::optional<Fill> fill;
  std::optional<LineFormat> line;
  bool operator==(const Marker&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::Marker> {
  using T = core_model::chart::Marker;
  static constexpr std::string_view name = "Marker";
  static constexpr auto members = json::Members{json::required("symbol", &T::symbol), json::optional("size", &T::size),
                                                json::optional("fill", &T::fill), json::optional("line", &T::line)};
};
JSON_CODEC(core_model::chart::Marker);
