#pragma once
// LineDash: the preset dash pattern of a chart line, named as the preset dashes of the drawing
// markup are named.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::chart {

enum class LineDash : unsigned char {
  Solid,
  Dot,
  Dash,
  LgDash,
  DashDot,
  LgDashDot,
  LgDashDotDot,
  SysDash,
  SysDot,
  SysDashDot,
  SysDashDotDot,
};

// The dash whose preset name is exactly `name` (case-sensitive, nothing trimmed); none otherwise.
std::optional<LineDash> line_dash_from_name(std::string_view name);

}  // namespace core_model::chart

template <>
struct json::Enum<core_model::chart::LineDash> {
  using E = core_model::chart::LineDash;
  static constexpr std::string_view name = "LineDash";
  static constexpr std::array<std::pair<E, std::string_view>, 11> names{{
      {E::Solid, "solid"},
      {E::Dot, "dot"},
      {E::Dash, "dash"},
      {E::LgDash, "lgDash"},
      {E::DashDot, "dashDot"},
      {E::LgDashDot, "lgDashDot"},
      {E::LgDashDotDot, "lgDashDotDot"},
      {E::SysDash, "sysDash"},
      {E::SysDot, "sysDot"},
      {E::SysDashDot, "sysDashDot"},
      {E::SysDashDotDot, "sysDashDotDot"},
  }};
};
JSON_CODEC(core_model::chart::LineDash);
