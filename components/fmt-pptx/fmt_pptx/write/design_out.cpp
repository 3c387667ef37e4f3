#include "fmt_pptx/write/design_out.hpp"

#include <algorithm>

namespace fmt_pptx::write {

std::vector<DesignOut> written_designs(const model_prisk::presentation::Presentation& presentation) {
  std::vector<std::optional<std::uint32_t>> ids{std::nullopt};
  for (const auto& design : presentation.designs) ids.emplace_back(design.id);
  std::vector<DesignOut> out;
  std::uint32_t layouts_before = 0;
  std::uint32_t id_base = kFirstMasterId;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto design = presentation.design(ids[i]);
    DesignOut entry;
    entry.layouts.assign(design.layouts.begin(), design.layouts.end());
    for (const auto& slide : presentation.slides) {
      if (presentation.design_of(slide).id != design.id) continue;
      const bool known = std::ranges::any_of(entry.layouts, [&](const auto& l) { return l.kind == slide.layout; });
      if (!known)
        entry.layouts.push_back(
            design.layout_or_builtin(slide.layout, presentation.slide_size.width, presentation.slide_size.height));
    }
    entry.id = design.id;
    entry.master = &design.master;
    entry.theme = &design.theme;
    entry.index = static_cast<std::uint32_t>(i + 1);
    entry.layouts_before = layouts_before;
    entry.id_base = id_base;
    layouts_before += static_cast<std::uint32_t>(entry.layouts.size());
    id_base += static_cast<std::uint32_t>(entry.layouts.size()) + 1;
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace fmt_pptx::write
