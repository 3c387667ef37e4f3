#pragma once
// SlideRange: the slides a show presents, by slide number from 1, both ends included. A range is
// never held against the number of slides: one that runs past the end shows up to the last slide.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace model_prisk::view {

struct SlideRange {
  std::uint32_t start = 0;
  std::uint32_t end = 0;

  bool operator==(const SlideRange&) const = default;
};

}  // namespace model_prisk::view

template <>
struct json::Record<model_prisk::view::SlideRange> {
  using T = model_prisk::view::SlideRange;
  static constexpr std::string_view name = "SlideRange";
  static constexpr auto members = json::Members{json::required("start", &T::start), json::required("end", &T::end)};
};
JSON_CODEC(model_prisk::view::SlideRange);
