#pragma once
// AlignMode: the edge or centre line of a box that aligning moves shapes to; the first three move
// x, the last three y.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::shape {

enum class AlignMode : std::uint8_t { Left, CenterH, Right, Top, CenterV, Bottom };

}  // namespace model_prisk::shape

template <>
struct json::Enum<model_prisk::shape::AlignMode> {
  using E = model_prisk::shape::AlignMode;
  static constexpr std::string_view name = "AlignMode";
  static constexpr std::array<std::pair<E, std::string_view>, 6> names{{{E::Left, "left"},
                                                                        {E::CenterH, "centerH"},
                                                                        {E::Right, "right"},
                                                                        {E::Top, "top"},
                                                                        {E::CenterV, "centerV"},
                                                                        {E::Bottom, "bottom"}}};
};
JSON_CODEC(model_prisk::shape::AlignMode);
