#pragma once
// Fill: the fill of a series, a marker or a data point: explicitly none, or a solid colour. (The
// fill of a chart area, which also knows gradients and pictures, is AreaFill; slide shapes have a
// fill type of their own.)
#include <array>
#include <string_view>
#include <tuple>
#include <variant>

#include "core_model/color.hpp"
#include "json/json.hpp"

namespace core_model::chart {

namespace fill {

struct None {
  bool operator==(const None&) const = default;
};

struct Solid {
  color::Color color;
  bool operator==(const Solid&) const = default;
};

}  // namespace fill

struct Fill : std::variant<fill::None, fill::Solid> {
  using variant::variant;
  using None = fill::None;
  using Solid = fill::Solid;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::fill::Solid> {
  using T = core_model::chart::fill::Solid;
  static constexpr std::string_view name = "variant Fill::Solid";
  static constexpr auto members = json::Members{json::required("color", &T::color)};
};
JSON_CODEC(core_model::chart::fill::Solid);

template <>
struct json::Choice<core_model::chart::Fill> {
  static constexpr std::string_view name = "Fill";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 2> variants{"none", "solid"};
};
JSON_CODEC(core_model::chart::Fill);
