#pragma once
// ChartTitle: the title of a chart or an axis. Without a text of its own the frontend shows the
// name of a chart's only series. An empty title is an ordinary value (a title added by the user).
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/manual_layout.hpp"
#include "core_model/chart/text_format.hpp"
#include "core_model/chart/text_source.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct ChartTitle {
  std::optional<TextSource> text;
  // Laid over the plot area instead of taking room from it.
  bool overlay = false;
  std::optional<TextFormat> text_format;
  std::optional<ManualLayout> layout;
  bool operator==(const ChartTitle&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::ChartTitle> {
  using T = core_model::chart::ChartTitle;
  static constexpr std::string_view name = "ChartTitle";
  static constexpr auto members =
      json::Members{json::optional("text", &T::text), json::defaulted("overlay", &T::overlay, json::omit_if_false),
                    json::optional("textFormat", &T::text_format), json::optional("layout", &T::layout)};
};
JSON_CODEC(core_model::chart::ChartTitle);
