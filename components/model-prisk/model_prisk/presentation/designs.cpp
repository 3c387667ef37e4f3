/*
 * Looks up, exchanges and numbers the extra designs, while the primary design lives in the
 * presentation's own master, layouts and theme fields. A lookup by slide goes through the lookup
 * by id, which falls back to those fields. No id is stored here, so a new one is worked out from
 * the list.
 */
#include <algorithm>
#include <utility>

#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

bool Presentation::swap_design(std::uint32_t id) {
  auto it = std::ranges::find(designs, id, &design::Design::id);
  if (it == designs.end()) return false;
  std::swap(master, it->master);
  std::swap(layouts, it->layouts);
  std::swap(theme, it->theme);
  return true;
}

std::uint32_t Presentation::next_design_id() const {
  constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t largest = 0;
  for (const design::Design& d : designs) largest = std::max(largest, d.id);
  if (largest < top) return largest + 1;
  // One more would wrap to 0, which no design may have: take the lowest free id instead.
  std::vector<std::uint32_t> ids;
  ids.reserve(designs.size());
  for (const design::Design& d : designs) ids.push_back(d.id);
  std::ranges::sort(ids);
  std::uint32_t candidate = 1;
  for (std::uint32_t id : ids) {
    // With sorted ids 1, 2, 4 and the top value, the candidate climbs to 3 and the loop stops at
    // 4. An id of 0 or a repeated id leaves the candidate where it is.
    if (id > candidate) break;
    if (id == candidate) ++candidate;
  }
  return candidate;
}

design::DesignRef Presentation::design(std::optional<std::uint32_t> id) const {
  if (id) {
    auto it = std::ranges::find(designs, *id, &design::Design::id);
    if (it != designs.end()) return {it->id, it->master, it->layouts, it->theme};
  }
  return {std::nullopt, master, layouts, theme};
}

design::DesignRef Presentation::design_of(const slide::Slide& slide) const { return design(slide.design); }

}  // namespace model_prisk::presentation
