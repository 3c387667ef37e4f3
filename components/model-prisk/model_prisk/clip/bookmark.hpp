#pragma once
// Bookmark: a named time point of a clip, which animations can use as a trigger. Names must be
// non-empty and unique within their clip (MediaClip::validate); times may repeat.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace model_prisk::clip {

struct Bookmark {
  std::string name;
  std::uint32_t time_ms = 0;

  bool operator==(const Bookmark&) const = default;
};

}  // namespace model_prisk::clip

template <>
struct json::Record<model_prisk::clip::Bookmark> {
  using T = model_prisk::clip::Bookmark;
  static constexpr std::string_view name = "Bookmark";
  static constexpr auto members =
      json::Members{json::required("name", &T::name), json::required("timeMs", &T::time_ms)};
};
JSON_CODEC(model_prisk::clip::Bookmark);
