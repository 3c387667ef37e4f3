#pragma once
// Crop: the fraction of a picture's image cut away at each edge (of its width for left and right,
// of its height for top and bottom); 0.1 cuts 10 %. Any value is kept as given, negative ones
// included.
#include <string_view>
#include <tuple>

#include "json/json.hpp"

namespace model_prisk::picture {

struct Crop {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  // Edges compare as numbers: -0 equals 0, NaN equals nothing.
  bool operator==(const Crop&) const = default;
};

}  // namespace model_prisk::picture

template <>
struct json::Record<model_prisk::picture::Crop> {
  using T = model_prisk::picture::Crop;
  static constexpr std::string_view name = "Crop";
  static constexpr auto members =
      json::Members{json::defaulted("left", &T::left), json::defaulted("top", &T::top),
                    json::defaulted("right", &T::right), json::defaulted("bottom", &T::bottom)};
};
JSON_CODEC(model_prisk::picture::Crop);
