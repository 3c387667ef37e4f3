#pragma once
// TextSpacing: space before or after a paragraph or between its lines, as a share of the line
// (thousandths of a percent: 100000 is single spacing) or as a length (hundredths of a point).
// Every 32-bit number is valid; a percent spacing never equals a points one.
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "json/json.hpp"

namespace model_prisk::text {

struct SpacingPercent {
  std::uint32_t value = 0;
  bool operator==(const SpacingPercent&) const = default;
};
struct SpacingPoints {
  std::uint32_t value = 0;
  bool operator==(const SpacingPoints&) const = default;
};

struct TextSpacing : std::variant<SpacingPercent, SpacingPoints> {
  using variant::variant;
  using Percent = SpacingPercent;
  using Points = SpacingPoints;
};

}  // namespace model_prisk::text

template <>
struct json::Codec<model_prisk::text::SpacingPercent>
    : json::NewtypeCodec<model_prisk::text::SpacingPercent, &model_prisk::text::SpacingPercent::value> {};
template <>
struct json::Codec<model_prisk::text::SpacingPoints>
    : json::NewtypeCodec<model_prisk::text::SpacingPoints, &model_prisk::text::SpacingPoints::value> {};

template <>
struct json::Choice<model_prisk::text::TextSpacing> {
  static constexpr std::string_view name = "TextSpacing";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"percent", "points"};
};
JSON_CODEC(model_prisk::text::TextSpacing);
