#pragma once
// Recolor: how a picture's image is recoloured. The kinds are DrawingML's picture colour effects:
// greyscale, sepia (the duotone from black to D9C3A5, which is how files carry it), black and
// white at a luminance threshold (a fraction, kept as given), and a duotone from a dark to a light
// colour. Nothing is validated or clamped.
#include <array>
#include <string_view>
#include <tuple>
#include <variant>

#include "core_model/rgb.hpp"
#include "json/json.hpp"

namespace model_prisk::picture {

struct NoRecolor {
  bool operator==(const NoRecolor&) const = default;
};
struct Grayscale {
  bool operator==(const Grayscale&) const = default;
};
struct Sepia {
  bool operator==(const Sepia&) const = default;
};
// Colours whose luminance lies below the threshold become black, the others white.
struct BlackWhite {
  double threshold = 0;
  // Thresholds compare as numbers: -0 equals 0, NaN equals nothing.
  bool operator==(const BlackWhite&) const = default;
};
// The darkest tones map to `dark`, the lightest to `light`.
struct Duotone {
  core_model::color::Rgb dark;
  core_model::color::Rgb light;
  bool operator==(const Duotone&) const = default;
};

struct Recolor : std::variant<NoRecolor, Grayscale, Sepia, BlackWhite, Duotone> {
  using variant::variant;
  using None = NoRecolor;
};

// True for the kind None only: the picture keeps its own colours.
constexpr bool is_no_recolor(const Recolor& recolor) { return std::holds_alternative<NoRecolor>(recolor); }

}  // namespace model_prisk::picture

template <>
struct json::Record<model_prisk::picture::BlackWhite> {
  using T = model_prisk::picture::BlackWhite;
  static constexpr std::string_view name = "variant Recolor::BlackWhite";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("threshold", &T::threshold)};
};
JSON_CODEC(model_prisk::picture::BlackWhite);

template <>
struct json::Record<model_prisk::picture::Duotone> {
  using T = model_prisk::picture::Duotone;
  static constexpr std::string_view name = "variant Recolor::Duotone";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("dark", &T::dark), json::required("light", &T::light)};
};
JSON_CODEC(model_prisk::picture::Duotone);

template <>
struct json::Choice<model_prisk::picture::Recolor> {
  static constexpr std::string_view name = "Recolor";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 5> variants{"none", "grayscale", "sepia", "blackWhite", "duotone"};
};
JSON_CODEC(model_prisk::picture::Recolor);
