// The design lookups every design command starts from: the snapshot it returns as its inverse, a
// primary layout by kind, and a free custom name for a layout that joins the primary ones.
#include <algorithm>
#include <string>

#include "base/white_space.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

command::RestoreDesign PriskDocument::design_snapshot() const {
  const auto& p = presentation;
  return command::RestoreDesign{p.theme, p.master, p.layouts, p.designs};
}

Result<std::size_t> PriskDocument::layout_index(std::span<const model_prisk::layout::Layout> layouts,
                                                const model_prisk::layout::LayoutKind& kind) {
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (layouts[i].kind == kind) return i;
  return std::unexpected(invalid("unknown layout " + kind.key()));
}

std::string PriskDocument::unique_custom(const model_prisk::layout::Layout& layout) const {
  const auto taken = [&](const std::string& name) {
    return std::ranges::any_of(presentation.layouts, [&](const model_prisk::layout::Layout& l) {
      return l.kind == model_prisk::layout::LayoutKind::custom(name) || l.display_name() == name;
    });
  };
  std::string base(base::trim(layout.display_name()));
  if (base.empty()) base = "Custom Layout";
  if (!taken(base)) return base;
  for (std::uint64_t n = 2;; ++n)
    if (std::string candidate = base + " " + std::to_string(n); !taken(candidate)) return candidate;
}

}  // namespace prisk_core::doc
