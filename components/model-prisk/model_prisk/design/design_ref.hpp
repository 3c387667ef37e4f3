#pragma once
// DesignRef: the read-only view of one design as a slide sees it: the primary design (no id) or
// an extra one (its id), with the master, layouts and theme borrowed from the presentation. Valid
// only while the presentation is unchanged.
#include <cstdint>
#include <optional>
#include <span>

#include "core_model/units.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/theme/theme.hpp"

namespace model_prisk::design {

struct DesignRef {
  std::optional<std::uint32_t> id;  // none: the primary design
  const master::SlideMaster& master;
  std::span<const layout::Layout> layouts;
  const theme::Theme& theme;

  // The design's first layout of that kind; null when it has none.
  const layout::Layout* layout(const layout::LayoutKind& kind) const;
  // A copy of that layout, or else the built-in layout of the kind generated from the design's
  // master for a slide of width × height (not added to the design).
  layout::Layout layout_or_builtin(const layout::LayoutKind& kind, core_model::units::Emu width,
                                   core_model::units::Emu height) const;
};

}  // namespace model_prisk::design
