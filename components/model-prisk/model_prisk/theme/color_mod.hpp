#pragma once
// ColorMod: one colour transform of a theme style colour, a kind and its value in thousandths of a
// percent (100000 = 100 %). Values are kept as given, neither scaled nor clamped: a satMod of
// 170000 or a negative lumOff stays as it is. The kinds carry the names of the DrawingML transform
// elements they stand for, so the JSON names and the package names are the same.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::theme {

enum class ColorModKind : std::uint8_t { Tint, Shade, SatMod, SatOff, LumMod, LumOff, HueMod, Alpha };

struct ColorMod {
  ColorModKind kind = ColorModKind::Tint;
  std::int32_t value = 0;

  // The modifier of the transform element named `name` (exact, case-sensitive), carrying `value`
  // unchanged; none for any other element name.
  static std::optional<ColorMod> from_ooxml(std::string_view name, std::int32_t value);

  bool operator==(const ColorMod&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Enum<model_prisk::theme::ColorModKind> {
  using E = model_prisk::theme::ColorModKind;
  static constexpr std::string_view name = "ColorMod";
  static constexpr std::array<std::pair<E, std::string_view>, 8> names{{
      {E::Tint, "tint"},
      {E::Shade, "shade"},
      {E::SatMod, "satMod"},
      {E::SatOff, "satOff"},
      {E::LumMod, "lumMod"},
      {E::LumOff, "lumOff"},
      {E::HueMod, "hueMod"},
      {E::Alpha, "alpha"},
  }};
};
JSON_CODEC(model_prisk::theme::ColorModKind);

// Every kind carries a value, so the kind-and-value form is a plain record of two members rather
// than a choice.
template <>
struct json::Record<model_prisk::theme::ColorMod> {
  using T = model_prisk::theme::ColorMod;
  static constexpr std::string_view name = "ColorMod";
  static constexpr auto members = json::Members{json::required("kind", &T::kind), json::required("value", &T::value)};
};
JSON_CODEC(model_prisk::theme::ColorMod);
