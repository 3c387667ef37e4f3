#pragma once
// The displays of a slide show, without the window system: the list the page chooses the audience
// window's display from, in logical pixels, and the exchange of the presenter's and the audience
// window's displays, decided from physical rectangles.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/record.hpp"

namespace app_prisk_lib::displays {

// One display as the window system reports it: physical position and size, and its scale factor.
struct Display {
  std::optional<std::string> name;
  std::int32_t x = 0, y = 0;
  std::uint32_t width = 0, height = 0;
  double scale = 1;
};

struct MonitorInfo {
  std::uint64_t index = 0;
  std::optional<std::string> name;
  bool primary = false;
  double x = 0, y = 0, width = 0, height = 0;  // logical pixels
  bool operator==(const MonitorInfo&) const = default;
};

// Each display in list order; primary when it sits where the primary display sits. A scale below
// 0.1, or not a number, counts as 0.1.
std::vector<MonitorInfo> monitors(const std::vector<Display>& list, const std::optional<Display>& primary);

// A window's outer rectangle, physical pixels; none when the window system could not say.
struct Frame {
  std::int32_t x = 0, y = 0;
  std::uint32_t width = 0, height = 0;
};

// The first display whose rectangle holds the window's centre (left and top edges inclusive).
std::optional<std::size_t> display_of(const std::vector<Display>& list, const std::optional<Frame>& window);

// Where the two windows go: each to the top-left corner of the other's display.
struct Swap {
  std::int32_t audience_x, audience_y;
  std::int32_t presenter_x, presenter_y;
  bool operator==(const Swap&) const = default;
};

// None when either window is on no display or both are on the same one.
std::optional<Swap> swap(const std::vector<Display>& list, const std::optional<Frame>& presenter,
                         const std::optional<Frame>& audience);

// "audience" for "main", else "audience-" + label.
std::string audience_label(std::string_view label);

}  // namespace app_prisk_lib::displays

template <>
struct json::Record<app_prisk_lib::displays::MonitorInfo> {
  using M = app_prisk_lib::displays::MonitorInfo;
  static constexpr std::string_view name = "MonitorInfo";
  static constexpr auto members = json::Members{
      json::required("index", &M::index),
      json::optional("name", &M::name, json::write_null),
      json::required("primary", &M::primary),
      json::required("x", &M::x),
      json::required("y", &M::y),
      json::required("width", &M::width),
      json::required("height", &M::height),
  };
};
JSON_CODEC(app_prisk_lib::displays::MonitorInfo);
