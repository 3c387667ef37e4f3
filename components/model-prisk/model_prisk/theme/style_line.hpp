#pragma once
// StyleLine: one line style of a format scheme: width, paint and dash. Nothing is range-checked;
// a negative width is kept as given.
#include <string_view>
#include <tuple>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/shape/line.hpp"
#include "model_prisk/theme/style_fill.hpp"

namespace model_prisk::theme {

struct StyleLine {
  core_model::units::Emu width = 0;
  StyleFill fill;
  shape::LineDash dash = shape::LineDash::Solid;

  bool operator==(const StyleLine&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::StyleLine> {
  using T = model_prisk::theme::StyleLine;
  static constexpr std::string_view name = "StyleLine";
  static constexpr auto members = json::Members{json::required("width", &T::width), json::required("fill", &T::fill),
                                                json::defaulted("dash", &T::dash)};
};
JSON_CODEC(model_prisk::theme::StyleLine);
