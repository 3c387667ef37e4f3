#pragma once
// Dividing a length among rows or columns: an even split and a proportional rescale. Both keep
// the parts adding up to the total exactly, and neither overflows whatever lengths they are given.
#include <cstddef>
#include <span>
#include <vector>

#include "core_model/units.hpp"

namespace model_prisk::table {

// n parts of `total` as even as whole EMU allow, the larger parts first: q = ⌊total / n⌋ and the
// first total − q·n parts get q + 1 (10 into 4 gives 3, 3, 2, 2; −10 into 3 gives −3, −3, −4).
// n = 0 gives no parts.
std::vector<core_model::units::Emu> split_evenly(core_model::units::Emu total, std::size_t n);

// Rescales `sizes` in place to add up to `total`: every entry but the last is scaled by
// total / sum and rounded half away from zero, the last takes the rest (0 when the others already
// exceed the total). A list whose sum is not positive is split evenly instead.
void scale_sizes(std::span<core_model::units::Emu> sizes, core_model::units::Emu total);

}  // namespace model_prisk::table
