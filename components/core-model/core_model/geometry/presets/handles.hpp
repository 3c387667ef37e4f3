#pragma once
// The drag handles of a definition at one size. Each handle axis is sampled across its adjust
// range (at most 26 evaluations, within -200000 to 200000) and fitted with a straight line near
// the current value, so a client can map a dragged position back to an adjust value.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/presets/defs.hpp"

namespace core_model::geometry::presets {

// A HandleAxis whose adjust name is still a view into the definition table.
struct RawAxis {
  std::string_view adj;
  double base = 0, k = 0, min = 0, max = 0;
  std::vector<std::pair<double, double>> samples;
};

struct RawHandle {
  double x = 0, y = 0;
  bool polar = false;
  std::optional<RawAxis> x_axis;
  std::optional<RawAxis> y_axis;
};

std::vector<RawHandle> handles(const Def& def, const Adjusts& adjusts, double w, double h);

}  // namespace core_model::geometry::presets
