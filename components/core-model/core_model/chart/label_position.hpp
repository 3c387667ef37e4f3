#pragma once
// LabelPosition: where a data label sits relative to its point. The JSON names are spelled out;
// chart parts use short names ("b", "ctr", "inEnd", …), which label_position_from_ooxml_name maps.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace core_model::chart {

enum class LabelPosition : unsigned char {
  BestFit,
  Bottom,
  Center,
  InsideBase,
  InsideEnd,
  Left,
  OutsideEnd,
  Right,
  Top,
};

// The position of a chart part's label-position name, matched exactly and case-sensitively
// ("b" is Bottom; "bottom", "B" and "" are none). Only "bestFit" is spelled alike in both forms.
std::optional<LabelPosition> label_position_from_ooxml_name(std::string_view name);

}  // namespace core_model::chart

template <>
struct json::Enum<core_model::chart::LabelPosition> {
  using E = core_model::chart::LabelPosition;
  static constexpr std::string_view name = "LabelPosition";
  static constexpr std::array<std::pair<E, std::string_view>, 9> names{{
      {E::BestFit, "bestFit"},
      {E::Bottom, "bottom"},
      {E::Center, "center"},
      {E::InsideBase, "insideBase"},
      {E::InsideEnd, "insideEnd"},
      {E::Left, "left"},
      {E::OutsideEnd, "outsideEnd"},
      {E::Right, "right"},
      {E::Top, "top"},
  }};
};
JSON_CODEC(core_model::chart::LabelPosition);
