/*
 * Translates the short label-position names of chart parts by scanning a table separate from the
 * JSON names, because the two spellings differ: "ctr" here is "center" in JSON, and both mean
 * Center.
 */
#include "core_model/chart/label_position.hpp"

namespace core_model::chart {

std::optional<LabelPosition> label_position_from_ooxml_name(std::string_view name) {
  using enum LabelPosition;
  static constexpr std::array<std::pair<std::string_view, LabelPosition>, 9> table{{
      {"bestFit", BestFit},
      {"b", Bottom},
      {"ctr", Center},
      {"inBase", InsideBase},
      {"inEnd", InsideEnd},
      {"l", Left},
      {"outEnd", OutsideEnd},
      {"r", Right},
      {"t", Top},
  }};
  for (const auto& [ooxml, position] : table)
    if (ooxml == name) return position;
  return std::nullopt;
}

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::LabelPosition)
