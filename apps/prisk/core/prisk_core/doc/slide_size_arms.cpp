// The slide size: a new size with the content fitted or left where it is, and the size, master and
// layouts put back together.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/slide_size.hpp"

namespace prisk_core::doc {

using command::SlideScale;

namespace {

// Installs the size with its master and layouts, answering the command that puts back the ones
// they replace.
PriskCommand set_size(model_prisk::presentation::Presentation& p, model_prisk::presentation::SlideSize size,
                      model_prisk::master::SlideMaster master, std::vector<model_prisk::layout::Layout> layouts,
                      Changes& changes) {
  command::RestoreSlideSize kept{std::exchange(p.slide_size, size), std::exchange(p.master, std::move(master)),
                                 std::exchange(p.layouts, std::move(layouts))};
  changes.slide_size = true;
  changes.design = true;
  return kept;
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::SetSlideSize& command, Changes& changes) {
  auto& p = document.presentation;
  const Emu width = command.size.width;
  const Emu height = command.size.height;
  if (width <= 0 || height <= 0) return std::unexpected(invalid("slide size must be positive"));
  // A PPTX file holds a slide of 1 to 56 inches a side; a size outside would be saved clamped and
  // read back as another.
  constexpr Emu kSmallest = 914400;
  constexpr Emu kLargest = 51206400;
  if (width < kSmallest || width > kLargest || height < kSmallest || height > kLargest)
    return std::unexpected(invalid("slide size out of range (914400 to 51206400 EMU a side)"));
  const Emu w0 = p.slide_size.width;
  const Emu h0 = p.slide_size.height;
  const bool scaled = command.scale != SlideScale::None;
  double factor = 1.0;
  std::optional<PriskCommand> content;
  if (scaled) {
    const double rx = static_cast<double>(width) / static_cast<double>(std::max<Emu>(w0, 1));
    const double ry = static_cast<double>(height) / static_cast<double>(std::max<Emu>(h0, 1));
    factor = command.scale == SlideScale::Fit ? std::min(rx, ry) : std::max(rx, ry);
    if (std::abs(factor - 1.0) > 1e-12 || width != w0 || height != h0) {
      auto restored =
          document.edit_slides(slide_ids(p), changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
            scale_about_centre(slide.shapes, w0, h0, width, height, factor);
            return {};
          });
      if (!restored) return restored;
      content = std::move(*restored);
    }
  }
  auto design = resized_design(p, width, height, scaled, factor);
  auto size = set_size(p, command.size, std::move(design.master), std::move(design.layouts), changes);
  if (!content) return size;
  std::vector<PriskCommand> steps;
  steps.reserve(2);
  steps.push_back(std::move(size));
  steps.push_back(std::move(*content));
  return command::Compound{std::move(steps)};
}

Result<> exec_arm(PriskDocument& document, const command::RestoreSlideSize& command, Changes& changes) {
  return set_size(document.presentation, command.size, command.master, command.layouts, changes);
}

static_assert(armed(command::SlideSizeCommands{}));

}  // namespace prisk_core::doc
