#pragma once
// ArrowSize: the width or length of an arrowhead, DrawingML's sm, med and lg.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::connector {

enum class ArrowSize : std::uint8_t { Small, Medium, Large };

}  // namespace model_prisk::connector

template <>
struct json::Enum<model_prisk::connector::ArrowSize> {
  using E = model_prisk::connector::ArrowSize;
  static constexpr std::string_view name = "ArrowSize";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::Small, "small"}, {E::Medium, "medium"}, {E::Large, "large"}}};
};
JSON_CODEC(model_prisk::connector::ArrowSize);
