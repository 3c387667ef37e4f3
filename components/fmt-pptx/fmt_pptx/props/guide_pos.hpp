#pragma once
// Guide positions: the file counts in units of 1587.5 EMU (1/576 inch), the model in EMU. Both
// directions round to the nearest integer with halves away from zero and saturate at the 64-bit
// limits, whatever number the file holds.
#include <cstdint>

namespace fmt_pptx::props {

// round(emu / 1587.5)
std::int64_t guide_pos_to_file(std::int64_t emu);
// round(pos × 1587.5)
std::int64_t guide_pos_from_file(std::int64_t pos);

}  // namespace fmt_pptx::props
