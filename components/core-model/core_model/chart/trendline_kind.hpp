/*
 * Models the fit as a variant whose alternatives carry only the parameters they need, then
 * describes it to the JSON codec. Polynomial and MovingAverage have records for their one field
 * each; the choice at the end adds a "type" tag that tells the alternatives apart.
 */
#pragma once
// TrendlineKind: the kind of fit of a trendline, with the polynomial's order or the moving
// average's period. Any order and period of their widths is held; chart parts give 2..6 and
// 2..255.
#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <variant>

#include "json/json.hpp"

namespace core_model::chart {

namespace trendline_kind {

// With no members, two Linear values always compare equal, so for the parameterless fits the
// chosen alternative is the whole value.
struct Linear {
  bool operator==(const Linear&) const = default;
};
struct Exponential {
  bool operator==(const Exponential&) const = default;
};
struct Logarithmic {
  bool operator==(const Logarithmic&) const = default;
};
struct Power {
  bool operator==(const Power&) const = default;
};

struct Polynomial {
  // The initial 0 lies below the orders chart parts give, so set an order after default
  // construction.
  std::uint8_t order = 0;
  bool operator==(const Polynomial&) const = default;
};

struct MovingAverage {
  std::uint32_t period = 0;
  bool operator==(const MovingAverage&) const = default;
};

}  // namespace trendline_kind

// Linear comes first, so a default-constructed TrendlineKind holds Linear.
struct TrendlineKind : std::variant<trendline_kind::Linear, trendline_kind::Exponential, trendline_kind::Logarithmic,
                                    trendline_kind::Power, trendline_kind::Polynomial, trendline_kind::MovingAverage> {
  using variant::variant;
  using Linear = trendline_kind::Linear;
  using Exponential = trendline_kind::Exponential;
  using Logarithmic = trendline_kind::Logarithmic;
  using Power = trendline_kind::Power;
  using Polynomial = trendline_kind::Polynomial;
  using MovingAverage = trendline_kind::MovingAverage;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::trendline_kind::Polynomial> {
  using T = core_model::chart::trendline_kind::Polynomial;
  static constexpr std::string_view name = "variant TrendlineKind::Polynomial";
  // The order is required, so the 0 above does not stand in for a missing key.
  static constexpr auto members = json::Members{json::required("order", &T::order)};
};
JSON_CODEC(core_model::chart::trendline_kind::Polynomial);

template <>
struct json::Record<core_model::chart::trendline_kind::MovingAverage> {
  using T = core_model::chart::trendline_kind::MovingAverage;
  static constexpr std::string_view name = "variant TrendlineKind::MovingAverage";
  static constexpr auto members = json::Members{json::required("period", &T::period)};
};
JSON_CODEC(core_model::chart::trendline_kind::MovingAverage);

template <>
struct json::Choice<core_model::chart::TrendlineKind> {
  static constexpr std::string_view name = "TrendlineKind";
  static constexpr auto tagging = json::internally_tagged{"type"};
  // Names are matched to the variant's alternatives by position, so both lists must change
  // together; swapping two names here would exchange their meanings in JSON. A cubic fit reads
  // {"type": "polynomial", "order": 3}.
  static constexpr std::array<std::string_view, 6> variants{"linear", "exponential", "logarithmic",
                                                            "power",  "polynomial",  "movingAverage"};
};
JSON_CODEC(core_model::chart::TrendlineKind);
