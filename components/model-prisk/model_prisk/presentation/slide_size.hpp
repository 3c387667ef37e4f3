#pragma once
// SlideSize: the width and height of every slide of a presentation, in EMU. The default is
// 12192000 × 6858000 (13.333 × 7.5 inches, 16:9).
#include <string_view>
#include <tuple>

#include "core_model/units.hpp"
#include "json/json.hpp"

namespace model_prisk::presentation {

struct SlideSize {
  core_model::units::Emu width = 12192000;
  core_model::units::Emu height = 6858000;

  bool operator==(const SlideSize&) const = default;
};

}  // namespace model_prisk::presentation

template <>
struct json::Record<model_prisk::presentation::SlideSize> {
  using T = model_prisk::presentation::SlideSize;
  static constexpr std::string_view name = "SlideSize";
  static constexpr auto members =
      json::Members{json::required("width", &T::width), json::required("height", &T::height)};
};
JSON_CODEC(model_prisk::presentation::SlideSize);
