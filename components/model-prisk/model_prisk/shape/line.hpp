#pragma once
// Line: a shape's outline, painted by a Fill (a none fill draws nothing, whatever the width), with
// its dash pattern and compound type. Also each border of a table cell or table-style part.
#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/shape/fill.hpp"

namespace model_prisk::shape {

enum class LineDash : std::uint8_t { Solid, Dash, Dot };
// How many parallel strokes form the line, and their weights.
enum class LineCompound : std::uint8_t { Single, Double, ThickThin, ThinThick, Triple };

struct Line {
  Fill fill;
  core_model::units::Emu width = core_model::units::emu_per_point;
  LineDash dash = LineDash::Solid;
  LineCompound compound = LineCompound::Single;
  bool operator==(const Line&) const = default;
};

}  // namespace model_prisk::shape

template <>
struct json::Enum<model_prisk::shape::LineDash> {
  using E = model_prisk::shape::LineDash;
  static constexpr std::string_view name = "LineDash";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::Solid, "solid"}, {E::Dash, "dash"}, {E::Dot, "dot"}}};
};
JSON_CODEC(model_prisk::shape::LineDash);

template <>
struct json::Enum<model_prisk::shape::LineCompound> {
  using E = model_prisk::shape::LineCompound;
  static constexpr std::string_view name = "LineCompound";
  static constexpr std::array<std::pair<E, std::string_view>, 5> names{{{E::Single, "single"},
                                                                        {E::Double, "double"},
                                                                        {E::ThickThin, "thickThin"},
                                                                        {E::ThinThick, "thinThick"},
                                                                        {E::Triple, "triple"}}};
};
JSON_CODEC(model_prisk::shape::LineCompound);

template <>
struct json::Record<model_prisk::shape::Line> {
  using T = model_prisk::shape::Line;
  static constexpr std::string_view name = "Line";
  static constexpr auto members = json::Members{json::defaulted("fill", &T::fill), json::defaulted("width", &T::width),
                                                json::defaulted("dash", &T::dash),
                                                json::defaulted("compound", &T::compound, json::omit_if_default)};
};
JSON_CODEC(model_prisk::shape::Line);
