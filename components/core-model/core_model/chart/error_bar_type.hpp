#pragma once
// ErrorBarType: on which sides of each point error bars are drawn.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::chart {

enum class ErrorBarType : unsigned char { Both, Plus, Minus };

}  // namespace core_model::chart

template <>
struct json::Enum<core_model::chart::ErrorBarType> {
  using E = core_model::chart::ErrorBarType;
  static constexpr std::string_view name = "ErrorBarType";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::Both, "both"}, {E::Plus, "plus"}, {E::Minus, "minus"}}};
};
JSON_CODEC(core_model::chart::ErrorBarType);
