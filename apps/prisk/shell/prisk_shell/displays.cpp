/*
 * Works out which display each window is on and the display origins needed for two windows to
 * trade places. swap relies on display_of for both windows, and display_of judges a window by its
 * centre point in physical pixels. monitors describes the same list in logical units, each entry
 * keeping its index in that list.
 */
#include "prisk_shell/displays.hpp"

#include <cmath>
#include <limits>

#include "json/json.hpp"

JSON_CODEC_DEFINE(app_prisk_lib::displays::MonitorInfo)

namespace app_prisk_lib::displays {
namespace {

// NaN, zero and negative scales all become 0.1, so the divisions in monitors never divide by zero.
double usable_scale(double scale) { return std::isnan(scale) || scale < 0.1 ? 0.1 : scale; }

// a + b / 2, the half rounded down, at most the largest signed 32-bit value.
std::int32_t centre(std::int32_t a, std::uint32_t b) {
  const std::int64_t c = std::int64_t{a} + std::int64_t{b / 2};
  return c > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                      : static_cast<std::int32_t>(c);
}

}  // namespace

std::vector<MonitorInfo> monitors(const std::vector<Display>& list, const std::optional<Display>& primary) {
  std::vector<MonitorInfo> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Display& d = list[i];
    const double s = usable_scale(d.scale);
    // The primary display is recognised by its origin, not by its name.
    out.push_back(
        {i, d.name, primary && primary->x == d.x && primary->y == d.y, d.x / s, d.y / s, d.width / s, d.height / s});
  }
  return out;
}

std::optional<std::size_t> display_of(const std::vector<Display>& list, const std::optional<Frame>& window) {
  if (!window) return std::nullopt;
  const std::int64_t cx = centre(window->x, window->width);
  const std::int64_t cy = centre(window->y, window->height);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Display& d = list[i];
    // The far edges are exclusive: with side-by-side displays 1920 wide at 0 and 1920, a centre at
    // 1920 is on the second only.
    if (d.x <= cx && cx < std::int64_t{d.x} + d.width && d.y <= cy && cy < std::int64_t{d.y} + d.height) return i;
  }
  return std::nullopt;
}

std::optional<Swap> swap(const std::vector<Display>& list, const std::optional<Frame>& presenter,
                         const std::optional<Frame>& audience) {
  const auto p = display_of(list, presenter);
  const auto a = display_of(list, audience);
  // There is nothing to swap when either window is on no display or both share one.
  if (!p || !a || *p == *a) return std::nullopt;
  return Swap{list[*p].x, list[*p].y, list[*a].x, list[*a].y};
}

std::string audience_label(std::string_view label) {
  return label == "main" ? std::string("audience") : "audience-" + std::string(label);
}

}  // namespace app_prisk_lib::displays
