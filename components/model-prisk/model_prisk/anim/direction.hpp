#pragma once
// Direction: the way an animation effect or a slide transition moves. One type serves both; each
// holder checks it against the table of its own effect or transition kind. Having no direction is
// not a value: holders keep an optional.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::anim {

enum class Direction : std::uint8_t {
  Left,
  Up,
  Right,
  Down,
  LeftUp,
  RightUp,
  LeftDown,
  RightDown,
  HorizontalOut,
  HorizontalIn,
  VerticalOut,
  VerticalIn,
  In,
  Out,
  Horizontal,
  Vertical,
  Center,
  ObjectCenter,
  SlideCenter,
};

inline constexpr std::size_t kDirectionCount = 19;

}  // namespace model_prisk::anim

template <>
struct json::Enum<model_prisk::anim::Direction> {
  using D = model_prisk::anim::Direction;
  static constexpr std::string_view name = "Direction";
  static constexpr std::array<std::pair<D, std::string_view>, model_prisk::anim::kDirectionCount> names{{
      {D::Left, "left"},
      {D::Up, "up"},
      {D::Right, "right"},
      {D::Down, "down"},
      {D::LeftUp, "leftUp"},
      {D::RightUp, "rightUp"},
      {D::LeftDown, "leftDown"},
      {D::RightDown, "rightDown"},
      {D::HorizontalOut, "horizontalOut"},
      {D::HorizontalIn, "horizontalIn"},
      {D::VerticalOut, "verticalOut"},
      {D::VerticalIn, "verticalIn"},
      {D::In, "in"},
      {D::Out, "out"},
      {D::Horizontal, "horizontal"},
      {D::Vertical, "vertical"},
      {D::Center, "center"},
      {D::ObjectCenter, "objectCenter"},
      {D::SlideCenter, "slideCenter"},
  }};
};
JSON_CODEC(model_prisk::anim::Direction);
