#pragma once
// Underline: the underline style of a run. None is an explicit choice that overrides an inherited
// underline, unlike an unset underline.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::run {

enum class Underline : unsigned char { None, Single, Double, Dotted, Dashed, Wavy, Words };

}  // namespace core_model::run

template <>
struct json::Enum<core_model::run::Underline> {
  using E = core_model::run::Underline;
  static constexpr std::string_view name = "Underline";
  static constexpr std::array<std::pair<E, std::string_view>, 7> names{{
      {E::None, "none"},
      {E::Single, "single"},
      {E::Double, "double"},
      {E::Dotted, "dotted"},
      {E::Dashed, "dashed"},
      {E::Wavy, "wavy"},
      {E::Words, "words"},
  }};
};
JSON_CODEC(core_model::run::Underline);
