#pragma once
// ZOp: the stacking change of "zOrder": one step toward the front or the back, or all the way.
// AlignTarget: what "align" lines shapes up against: the slide, or the box around the listed shapes
// (the slide again when only one is listed). Both are plain names, or a one-key object {name: null}.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"
#include "json/read_codec.hpp"

namespace prisk_core::command {

enum class ZOp : std::uint8_t { BringForward, SendBackward, BringToFront, SendToBack };

enum class AlignTarget : std::uint8_t { Slide, Selection };

}  // namespace prisk_core::command

template <>
struct json::Enum<prisk_core::command::ZOp> {
  using E = prisk_core::command::ZOp;
  static constexpr std::string_view name = "ZOp";
  static constexpr std::array<std::pair<E, std::string_view>, 4> names{{{E::BringForward, "bringForward"},
                                                                        {E::SendBackward, "sendBackward"},
                                                                        {E::BringToFront, "bringToFront"},
                                                                        {E::SendToBack, "sendToBack"}}};
};
JSON_READ_CODEC(prisk_core::command::ZOp);

template <>
struct json::Enum<prisk_core::command::AlignTarget> {
  using E = prisk_core::command::AlignTarget;
  static constexpr std::string_view name = "AlignTarget";
  static constexpr std::array<std::pair<E, std::string_view>, 2> names{
      {{E::Slide, "slide"}, {E::Selection, "selection"}}};
};
JSON_READ_CODEC(prisk_core::command::AlignTarget);
