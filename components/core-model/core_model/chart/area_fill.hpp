#pragma once
// AreaFill: the fill of a chart area (the chart, the plot area, up/down bars): explicitly none, a
// solid colour, a gradient or a picture held by value. Nothing is checked: stops keep their order
// and positions, angles any size, a picture may have no bytes.
#include <array>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "base/choice.hpp"
#include "core_model/chart/gradient_stop.hpp"
#include "core_model/color.hpp"
#include "core_model/media.hpp"
#include "json/json.hpp"

namespace core_model::chart {

namespace area_fill {

struct None {
  bool operator==(const None&) const = default;
};

struct Solid {
  color::Color color;
  bool operator==(const Solid&) const = default;
};

struct Gradient {
  std::vector<GradientStop> stops;
  // Direction of a linear gradient, in degrees; kept for a radial one too.
  double angle = 0;
  // A path gradient spreading from the centre instead of a linear one.
  bool radial = false;
  bool operator==(const Gradient&) const = default;
};

struct Picture {
  media::Media media;
  // Repeated as tiles rather than stretched over the area.
  bool tile = false;
  bool operator==(const Picture&) const = default;
};

}  // namespace area_fill

struct AreaFill : std::variant<area_fill::None, area_fill::Solid, area_fill::Gradient, area_fill::Picture> {
  using variant::variant;
  BASE_CHOICE(AreaFill);
  using None = area_fill::None;
  using Solid = area_fill::Solid;
  using Gradient = area_fill::Gradient;
  using Picture = area_fill::Picture;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::area_fill::Solid> {
  using T = core_model::chart::area_fill::Solid;
  static constexpr std::string_view name = "variant AreaFill::Solid";
  static constexpr auto members = json::Members{json::required("color", &T::color)};
};
JSON_CODEC(core_model::chart::area_fill::Solid);

template <>
struct json::Record<core_model::chart::area_fill::Gradient> {
  using T = core_model::chart::area_fill::Gradient;
  static constexpr std::string_view name = "variant AreaFill::Gradient";
  static constexpr auto members = json::Members{json::required("stops", &T::stops), json::defaulted("angle", &T::angle),
                                                json::defaulted("radial", &T::radial, json::omit_if_false)};
};
JSON_CODEC(core_model::chart::area_fill::Gradient);

template <>
struct json::Record<core_model::chart::area_fill::Picture> {
  using T = core_model::chart::area_fill::Picture;
  static constexpr std::string_view name = "variant AreaFill::Picture";
  static constexpr auto members =
      json::Members{json::required("media", &T::media), json::defaulted("tile", &T::tile, json::omit_if_false)};
};
JSON_CODEC(core_model::chart::area_fill::Picture);

template <>
struct json::Choice<core_model::chart::AreaFill> {
  static constexpr std::string_view name = "AreaFill";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 4> variants{"none", "solid", "gradient", "picture"};
};
JSON_CODEC(core_model::chart::AreaFill);
