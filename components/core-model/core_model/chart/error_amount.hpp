#pragma once
// ErrorAmount: how long error bars are: a fixed length, a percentage of the point's value, a number
// of standard deviations, one standard error, or lengths given point by point. Values are kept as
// read: zero, negative and huge ones included.
#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "core_model/chart/data_ref.hpp"
#include "json/json.hpp"

namespace core_model::chart {

namespace error_amount {

// In the units of the measured values.
struct Fixed {
  double value = 0;
  bool operator==(const Fixed&) const = default;
};

// In percent of each point's value (5 is 5 %).
struct Percentage {
  double value = 0;
  bool operator==(const Percentage&) const = default;
};

// A count of standard deviations of the series' values.
struct StdDev {
  double value = 0;
  bool operator==(const StdDev&) const = default;
};

struct StdErr {
  bool operator==(const StdErr&) const = default;
};

// One length per point, in point order, towards larger (plus) and smaller (minus) values; a side
// without a reference has no lengths.
struct Custom {
  std::optional<DataRef> plus;
  std::optional<DataRef> minus;
  bool operator==(const Custom&) const = default;
};

}  // namespace error_amount

struct ErrorAmount : std::variant<error_amount::Fixed, error_amount::Percentage, error_amount::StdDev,
                                  error_amount::StdErr, error_amount::Custom> {
  using variant::variant;
  BASE_CHOICE(ErrorAmount);
  using Fixed = error_amount::Fixed;
  using Percentage = error_amount::Percentage;
  using StdDev = error_amount::StdDev;
  using StdErr = error_amount::StdErr;
  using Custom = error_amount::Custom;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::error_amount::Fixed> {
  using T = core_model::chart::error_amount::Fixed;
  static constexpr std::string_view name = "variant ErrorAmount::Fixed";
  static constexpr auto members = json::Members{json::required("value", &T::value)};
};
JSON_CODEC(core_model::chart::error_amount::Fixed);

template <>
struct json::Record<core_model::chart::error_amount::Percentage> {
  using T = core_model::chart::error_amount::Percentage;
  static constexpr std::string_view name = "variant ErrorAmount::Percentage";
  static constexpr auto members = json::Members{json::required("value", &T::value)};
};
JSON_CODEC(core_model::chart::error_amount::Percentage);

template <>
struct json::Record<core_model::chart::error_amount::StdDev> {
  using T = core_model::chart::error_amount::StdDev;
  static constexpr std::string_view name = "variant ErrorAmount::StdDev";
  static constexpr auto members = json::Members{json::required("value", &T::value)};
};
JSON_CODEC(core_model::chart::error_amount::StdDev);

template <>
struct json::Record<core_model::chart::error_amount::Custom> {
  using T = core_model::chart::error_amount::Custom;
  static constexpr std::string_view name = "variant ErrorAmount::Custom";
  static constexpr auto members = json::Members{json::optional("plus", &T::plus), json::optional("minus", &T::minus)};
};
JSON_CODEC(core_model::chart::error_amount::Custom);

template <>
struct json::Choice<core_model::chart::ErrorAmount> {
  static constexpr std::string_view name = "ErrorAmount";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 5> variants{"fixed", "percentage", "stdDev", "stdErr", "custom"};
};
JSON_CODEC(core_model::chart::ErrorAmount);
