#include "model_prisk/view/view_props.hpp"

#include "base/quoted.hpp"
#include "model_prisk/view/is_rrggbb.hpp"

namespace model_prisk::view {

namespace {

constexpr std::int64_t kMinGridSpacing = 18000;    // 0.5 mm
constexpr std::int64_t kMaxGridSpacing = 1828800;  // 2 in, the widest step the grid offers
constexpr std::uint32_t kMinZoom = 10;
constexpr std::uint32_t kMaxZoom = 400;
constexpr std::uint32_t kMaxPaneSize = 100000;  // 100 %
constexpr std::int64_t kGuideReach = 60000000;  // how far off the slide a guide may stand

bool zoom_in_range(std::uint32_t zoom) { return zoom >= kMinZoom && zoom <= kMaxZoom; }

std::optional<std::string> check_guide(const Guide& guide) {
  if (guide.pos < -kGuideReach || guide.pos > kGuideReach)
    return "guide position " + std::to_string(guide.pos) + " out of range";
  if (guide.color && !is_rrggbb(*guide.color)) return "guide colour " + base::quoted(*guide.color) + " is not RRGGBB";
  return std::nullopt;
}

}  // namespace

Refusal ViewProps::validate() const {
  if (grid_spacing < kMinGridSpacing || grid_spacing > kMaxGridSpacing)
    return "grid spacing " + std::to_string(grid_spacing) + " EMU out of range";
  if (zoom && !zoom_in_range(*zoom)) return "zoom " + std::to_string(*zoom) + " % out of range";
  if (!zoom_in_range(sorter_zoom)) return "sorter zoom " + std::to_string(sorter_zoom) + " % out of range";
  if (restored_left > kMaxPaneSize || restored_top > kMaxPaneSize)
    return "pane sizes are thousandths of a percent (0\u2026100000)";
  for (const auto* list : {&guides, &notes_guides})
    for (const Guide& guide : *list)
      if (auto broken = check_guide(guide)) return broken;
  return std::nullopt;
}

}  // namespace model_prisk::view

JSON_CODEC_DEFINE(model_prisk::view::ViewProps)
