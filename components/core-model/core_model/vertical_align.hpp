#pragma once
// VerticalAlign: a run's position against the baseline. Baseline is an explicit choice that
// overrides an inherited superscript or subscript.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::run {

enum class VerticalAlign : unsigned char { Baseline, Superscript, Subscript };

}  // namespace core_model::run

template <>
struct json::Enum<core_model::run::VerticalAlign> {
  using E = core_model::run::VerticalAlign;
  static constexpr std::string_view name = "VerticalAlign";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{{
      {E::Baseline, "baseline"},
      {E::Superscript, "superscript"},
      {E::Subscript, "subscript"},
  }};
};
JSON_CODEC(core_model::run::VerticalAlign);
