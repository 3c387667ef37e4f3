#pragma once
// PatternFill: the content of a pattern background, a DrawingML preset pattern drawn in a
// foreground colour (lines and dots) over a background colour. Any preset text is kept;
// is_pattern_preset tells the 48 presets an editor accepts.
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "json/json.hpp"

namespace model_prisk::theme {

struct PatternFill {
  std::string preset;
  core_model::color::Color fg;
  core_model::color::Color bg;

  bool operator==(const PatternFill&) const = default;
};

// The 48 preset pattern names, "pct5" … "sphere".
std::span<const std::string_view> pattern_presets();

// Whether `name` is one of them, compared exactly (case included).
bool is_pattern_preset(std::string_view name);

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::PatternFill> {
  using T = model_prisk::theme::PatternFill;
  static constexpr std::string_view name = "PatternFill";
  static constexpr auto members =
      json::Members{json::required("preset", &T::preset), json::required("fg", &T::fg), json::required("bg", &T::bg)};
};
JSON_CODEC(model_prisk::theme::PatternFill);
