/*
 * Ties each arrowhead kind to its text in JSON, through a json::Enum specialization for the codec
 * declared at the end.
 */
#pragma once
// ArrowKind: the line-end type of a connector's head or tail, DrawingML's six; None draws no
// arrowhead.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::connector {

enum class ArrowKind : std::uint8_t { None, Triangle, Stealth, Diamond, Oval, Arrow };

}  // namespace model_prisk::connector

template <>
struct json::Enum<model_prisk::connector::ArrowKind> {
  using E = model_prisk::connector::ArrowKind;
  static constexpr std::string_view name = "ArrowKind";
  // These texts are the JSON form, so changing one breaks the match with JSON already written. A
  // new kind needs a row here and a higher count: a count left too high would add a None row with
  // empty text.
  static constexpr std::array<std::pair<E, std::string_view>, 6> names{{{E::None, "none"},
                                                                        {E::Triangle, "triangle"},
                                                                        {E::Stealth, "stealth"},
                                                                        {E::Diamond, "diamond"},
                                                                        {E::Oval, "oval"},
                                                                        {E::Arrow, "arrow"}}};
};
JSON_CODEC(model_prisk::connector::ArrowKind);
