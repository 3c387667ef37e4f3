// Placeholder definitions of the primary design by target, kind and index.
#include "prisk_core/doc/placeholder_lookup.hpp"

#include <algorithm>

namespace prisk_core::doc {

using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;

Result<std::vector<PlaceholderDef>*> placeholders_mut(PriskDocument& document, const command::DesignTarget& target) {
  auto& p = document.presentation;
  const auto* kind = std::get_if<model_prisk::layout::LayoutKind>(&target);
  if (!kind) return &p.master.placeholders;
  auto index = PriskDocument::layout_index(p.layouts, *kind);
  if (!index) return std::unexpected(index.error());
  return &p.layouts[*index].placeholders;
}

PlaceholderDef* find_placeholder(std::vector<PlaceholderDef>& list, PlaceholderKind kind,
                                 std::optional<std::uint32_t> idx) {
  auto found = std::ranges::find_if(
      list, [&](const PlaceholderDef& def) { return def.kind == kind && (!idx || def.idx == *idx); });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace prisk_core::doc
