#pragma once
// MarkerSymbol: the symbol drawn at the points of a series, named as the chart marker styles of
// the drawing markup are named (the picture style has no counterpart).
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::chart {

enum class MarkerSymbol : unsigned char {
  None,
  Auto,
  Circle,
  Dash,
  Diamond,
  Dot,
  Plus,
  Square,
  Star,
  Triangle,
  X,
};

// The symbol whose marker-style name is exactly `name` (case-sensitive, nothing trimmed); none
// otherwise, "picture" included.
std::optional<MarkerSymbol> marker_symbol_from_name(std::string_view name);

}  // namespace core_model::chart

template <>
struct json::Enum<core_model::chart::MarkerSymbol> {
  using E = core_model::chart::MarkerSymbol;
  static constexpr std::string_view name = "MarkerSymbol";
  static constexpr std::array<std::pair<E, std::string_view>, 11> names{{
      {E::None, "none"},
      {E::Auto, "auto"},
      {E::Circle, "circle"},
      {E::Dash, "dash"},
      {E::Diamond, "diamond"},
      {E::Dot, "dot"},
      {E::Plus, "plus"},
      {E::Square, "square"},
      {E::Star, "star"},
      {E::Triangle, "triangle"},
      {E::X, "x"},
  }};
};
JSON_CODEC(core_model::chart::MarkerSymbol);
