#pragma once
// The designs a package holds, each with its numbering: the primary design first, then every
// extra design in list order. A design's layouts are its own, followed by the built-in layout of
// every kind its slides use that it lacks, so that every slide has a layout to name.

#include <cstdint>
#include <optional>
#include <vector>

#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/theme/theme.hpp"

namespace fmt_pptx::write {

// The sldMasterId of the first master; each further design's follows its predecessor's layouts.
inline constexpr std::uint32_t kFirstMasterId = 2147483648U;

struct DesignOut {
  std::vector<model_prisk::layout::Layout> layouts;
  std::optional<std::uint32_t> id;  // none: the primary design
  const model_prisk::master::SlideMaster* master = nullptr;
  const model_prisk::theme::Theme* theme = nullptr;
  std::uint32_t index = 1;           // numbers the design's master and theme parts
  std::uint32_t layouts_before = 0;  // its layouts are numbered from layouts_before + 1
  std::uint32_t id_base = kFirstMasterId;
};

// Never empty. The entries refer into `presentation`, which must outlive them.
std::vector<DesignOut> written_designs(const model_prisk::presentation::Presentation& presentation);

}  // namespace fmt_pptx::write
