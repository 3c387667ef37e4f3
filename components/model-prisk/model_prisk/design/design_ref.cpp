#include "model_prisk/design/design_ref.hpp"

#include "model_prisk/design/find_layout.hpp"

namespace model_prisk::design {

const layout::Layout* DesignRef::layout(const layout::LayoutKind& kind) const { return find_layout(layouts, kind); }

layout::Layout DesignRef::layout_or_builtin(const layout::LayoutKind& kind, core_model::units::Emu width,
                                            core_model::units::Emu height) const {
  if (const layout::Layout* stored = layout(kind)) return *stored;
  return layout::Layout::from_master(kind, master, width, height);
}

}  // namespace model_prisk::design
