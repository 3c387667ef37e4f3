/*
 * Lists the variants a transition can name and ties each to its JSON spelling; which kind takes
 * which variant is decided by the rows in transition_rule.cpp, not here.
 */
#pragma once
// TransitionOption: the variant of a transition effect. Each option belongs to exactly one kind
// (glitter, shred, reveal, pageCurl or morph).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::anim {

enum class TransitionOption : std::uint8_t {
  Diamonds,
  Hexagons,
  Strips,
  Particles,
  Smoothly,
  ThroughBlack,
  Double,
  Single,
  Objects,
  Words,
  Characters,
};

// Must equal the number of enumerators, since it sizes the name table below: too small a count
// fails to compile, too large a one leaves extra pairs with an empty name.
inline constexpr std::size_t kTransitionOptionCount = 11;

}  // namespace model_prisk::anim

template <>
struct json::Enum<model_prisk::anim::TransitionOption> {
  using V = model_prisk::anim::TransitionOption;
  static constexpr std::string_view name = "TransitionOption";
  static constexpr std::array<std::pair<V, std::string_view>, model_prisk::anim::kTransitionOptionCount> names{{
      {V::Diamonds, "diamonds"},
      {V::Hexagons, "hexagons"},
      {V::Strips, "strips"},
      {V::Particles, "particles"},
      {V::Smoothly, "smoothly"},
      {V::ThroughBlack, "throughBlack"},
      {V::Double, "double"},
      {V::Single, "single"},
      {V::Objects, "objects"},
      {V::Words, "words"},
      {V::Characters, "characters"},
  }};
};
JSON_CODEC(model_prisk::anim::TransitionOption);
