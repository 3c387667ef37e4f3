#pragma once
// LineFormat: how a chart line or outline is drawn. Every member is unset unless given; a line
// switched off ("none") keeps its colour, width and dash. The width (EMU) is not bounded here.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/line_dash.hpp"
#include "core_model/color.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct LineFormat {
  bool none = false;
  std::optional<color::Color> color;
  std::optional<std::int64_t> width;
  std::optional<LineDash> dash;
  bool operator==(const LineFormat&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::LineFormat> {
  using T = core_model::chart::LineFormat;
  static constexpr std::string_view name = "LineFormat";
  static constexpr auto members =
      json::Members{json::defaulted("none", &T::none, json::omit_if_false), json::optional("color", &T::color),
                    json::optional("width", &T::width), json::optional("dash", &T::dash)};
};
JSON_CODEC(core_model::chart::LineFormat);
