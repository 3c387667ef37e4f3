#pragma once
// ErrorBarDirection: the axis whose values a set of error bars measures.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::chart {

enum class ErrorBarDirection : unsigned char { X, Y };

}  // namespace core_model::chart

template <>
struct json::Enum<core_model::chart::ErrorBarDirection> {
  using E = core_model::chart::ErrorBarDirection;
  static constexpr std::string_view name = "ErrorBarDirection";
  static constexpr std::array<std::pair<E, std::string_view>, 2> names{{{E::X, "x"}, {E::Y, "y"}}};
};
JSON_CODEC(core_model::chart::ErrorBarDirection);
