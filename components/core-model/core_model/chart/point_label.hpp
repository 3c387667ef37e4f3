/*
 * Pairs a plain settings struct with the table that ties each member to its JSON key, from which
 * the JSON codec declared at the end works. The struct enforces nothing between its members: a
 * deleted label may still have flags, a position or a layout set.
 */
#pragma once
// PointLabel: the data-label override of one point (by its index from 0). A deleted label keeps
// its other settings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/chart/label_position.hpp"
#include "core_model/chart/manual_layout.hpp"
#include "core_model/chart/text_format.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct PointLabel {
  std::uint32_t idx = 0;
  // This point shows no label.
  bool delete_ = false;
  // These flags are independent, so a label can show several parts at once, or none without being
  // deleted.
  bool show_value = false;
  bool show_percent = false;
  bool show_category = false;
  bool show_series = false;
  // Shows the text taken from the series' label range.
  bool show_range = false;
  std::optional<LabelPosition> position;
  std::optional<std::string> number_format;
  std::optional<TextFormat> text_format;
  std::optional<ManualLayout> layout;
  // Compares every member, so two deleted labels that differ only in a kept setting are unequal.
  bool operator==(const PointLabel&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::PointLabel> {
  using T = core_model::chart::PointLabel;
  static constexpr std::string_view name = "PointLabel";
  // Only "idx" must be present, since nothing else says which point is meant. Flags are left out
  // when false: a label for point 3 that shows just its value has "idx" 3 and "showValue" true,
  // and no other flag.
  static constexpr auto members = json::Members{json::required("idx", &T::idx),
                                                json::defaulted("delete", &T::delete_, json::omit_if_false),
                                                json::defaulted("showValue", &T::show_value, json::omit_if_false),
                                                json::defaulted("showPercent", &T::show_percent, json::omit_if_false),
                                                json::defaulted("showCategory", &T::show_category, json::omit_if_false),
                                                json::defaulted("showSeries", &T::show_series, json::omit_if_false),
                                                json::defaulted("showRange", &T::show_range, json::omit_if_false),
                                                json::optional("position", &T::position),
                                                json::optional("numberFormat", &T::number_format),
                                                json::optional("textFormat", &T::text_format),
                                                json::optional("layout", &T::layout)};
};
JSON_CODEC(core_model::chart::PointLabel);
