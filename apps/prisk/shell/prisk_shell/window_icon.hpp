#pragma once
// The default window icon: 32 x 32 RGBA pixels (row by row, four bytes a pixel, straight alpha) of
// the application's design, drawn from the same figure as the page's icon.
#include <cstdint>
#include <vector>

namespace app_prisk_lib {

struct Icon {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  bool operator==(const Icon&) const = default;
};

Icon default_window_icon();

}  // namespace app_prisk_lib
