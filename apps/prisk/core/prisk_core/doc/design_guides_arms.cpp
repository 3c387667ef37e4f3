// The drawing guides of the primary master or of one of its layouts.
#include <utility>
#include <variant>

#include "model_prisk/view/view_props.hpp"
#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

Result<> exec_arm(PriskDocument& document, const command::SetDesignGuides& command, Changes& changes) {
  // The guides obey the rules of the view's own guides.
  model_prisk::view::ViewProps check;
  check.guides = command.guides;
  if (auto broken = check.validate()) return std::unexpected(invalid(*broken));
  auto& p = document.presentation;
  auto* guides = &p.master.guides;
  if (const auto* kind = std::get_if<model_prisk::layout::LayoutKind>(&command.target)) {
    auto at = PriskDocument::layout_index(p.layouts, *kind);
    if (!at) return std::unexpected(at.error());
    guides = &p.layouts[*at].guides;
  }
  auto snapshot = document.design_snapshot();
  *guides = command.guides;
  changes.design = true;
  return snapshot;
}

static_assert(armed(command::DesignGuidesCommands{}));

}  // namespace prisk_core::doc
