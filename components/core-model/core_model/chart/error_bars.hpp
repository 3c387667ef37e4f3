#pragma once
// ErrorBars: one set of error bars of a series: the axis measured, the sides drawn, the length,
// the end caps and the line. The default direction (y) is left out of JSON while the default bar
// type (both) is always written.
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/chart/error_amount.hpp"
#include "core_model/chart/error_bar_direction.hpp"
#include "core_model/chart/error_bar_type.hpp"
#include "core_model/chart/line_format.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct ErrorBars {
  ErrorBarDirection direction = ErrorBarDirection::Y;
  ErrorBarType bar_type = ErrorBarType::Both;
  ErrorAmount amount{ErrorAmount::StdErr{}};
  // The bars end without the short cross line at their tips.
  bool no_end_cap = false;
  std::optional<LineFormat> line;
  bool operator==(const ErrorBars&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::ErrorBars> {
  using T = core_model::chart::ErrorBars;
  static constexpr std::string_view name = "ErrorBars";
  static constexpr auto members =
      json::Members{json::defaulted("direction", &T::direction, json::omit_if_default),
                    json::defaulted("barType", &T::bar_type), json::required("amount", &T::amount),
                    json::defaulted("noEndCap", &T::no_end_cap, json::omit_if_false), json::optional("line", &T::line)};
};
JSON_CODEC(core_model::chart::ErrorBars);
