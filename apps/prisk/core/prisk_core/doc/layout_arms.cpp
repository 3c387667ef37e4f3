// The layouts of the primary design: added, duplicated, deleted and renamed. The slide checks look
// at every slide, whatever design it follows; only a rename re-points slides, and only those of
// the primary design, whose layout it is.
#include <string>
#include <utility>
#include <vector>

#include "base/quoted.hpp"
#include "base/white_space.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/rich/design_ids.hpp"

namespace prisk_core::doc {

using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;

namespace {

bool custom_taken(const model_prisk::presentation::Presentation& p, const std::string& name) {
  return p.layout(LayoutKind::custom(name)) != nullptr;
}

}  // namespace

// The name is taken as sent; only custom kinds count as taken, so a custom layout may share a
// built-in layout's English name.
Result<> exec_arm(PriskDocument& document, const command::AddLayout& command, Changes& changes) {
  auto& p = document.presentation;
  if (command.name.empty() || custom_taken(p, command.name))
    return std::unexpected(invalid("layout name " + base::quoted(command.name) + " is empty or taken"));
  auto inverse = document.design_snapshot();
  Layout layout =
      Layout::from_master(LayoutKind::custom(command.name), p.master, p.slide_size.width, p.slide_size.height);
  layout.name.clear();
  p.layouts.push_back(std::move(layout));
  changes.design = true;
  return inverse;
}

// The copy is custom, named "1_<source>", "2_<source>", … (the first free), right after its source.
Result<> exec_arm(PriskDocument& document, const command::DuplicateLayout& command, Changes& changes) {
  auto& p = document.presentation;
  auto index = PriskDocument::layout_index(p.layouts, command.layout);
  if (!index) return std::unexpected(index.error());
  Layout copy = p.layouts[*index];
  const std::string base(copy.display_name());
  std::string name;
  for (std::uint64_t n = 1; name.empty() || custom_taken(p, name); ++n) name = std::to_string(n) + "_" + base;
  auto inverse = document.design_snapshot();
  copy.kind = LayoutKind::custom(std::move(name));
  copy.name.clear();
  if (auto renumbered = rich::renumber_design_shapes(p, copy.shapes); !renumbered)
    return std::unexpected(renumbered.error());
  p.layouts.insert(p.layouts.begin() + static_cast<std::ptrdiff_t>(*index) + 1, std::move(copy));
  changes.design = true;
  return inverse;
}

Result<> exec_arm(PriskDocument& document, const command::DeleteLayout& command, Changes& changes) {
  auto& p = document.presentation;
  auto index = PriskDocument::layout_index(p.layouts, command.layout);
  if (!index) return std::unexpected(index.error());
  for (const auto& slide : p.slides)
    if (slide.layout == command.layout)
      return std::unexpected(invalid("layout " + command.layout.key() + " is used by slides"));
  auto inverse = document.design_snapshot();
  p.layouts.erase(p.layouts.begin() + static_cast<std::ptrdiff_t>(*index));
  changes.design = true;
  return inverse;
}

// A built-in layout takes any name (its English name or a blank one clears it) and no slide
// changes. A custom layout's name is its kind, so it must be free, and the primary design's slides
// of the old kind follow it; slides of an extra design keep the layout of their own design.
Result<> exec_arm(PriskDocument& document, const command::RenameLayout& command, Changes& changes) {
  auto& p = document.presentation;
  auto index = PriskDocument::layout_index(p.layouts, command.layout);
  if (!index) return std::unexpected(index.error());
  const std::string name(base::trim(command.name));
  auto inverse = document.design_snapshot();
  if (!command.layout.is_custom()) {
    Layout& layout = p.layouts[*index];
    layout.name = name == command.layout.display_name() ? std::string() : name;
    changes.design = true;
    return inverse;
  }
  if (name.empty()) return std::unexpected(invalid("a layout needs a name"));
  if (name == command.layout.display_name()) return inverse;
  if (custom_taken(p, name)) return std::unexpected(invalid("layout name " + base::quoted(name) + " is taken"));

  const LayoutKind renamed = LayoutKind::custom(name);
  std::vector<NodeId> slides;
  for (const auto& slide : p.slides)
    if (slide.layout == command.layout && !p.design_of(slide).id) slides.push_back(slide.id);
  std::optional<PriskCommand> restore_slides;
  if (!slides.empty()) {
    auto edited = document.edit_slides(slides, changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
      slide.layout = renamed;
      return {};
    });
    if (!edited) return edited;
    restore_slides = std::move(*edited);
  }
  Layout& layout = p.layouts[*index];
  layout.kind = renamed;
  layout.name.clear();
  changes.design = true;
  if (!restore_slides) return inverse;
  std::vector<PriskCommand> steps;
  steps.reserve(2);
  steps.push_back(std::move(*restore_slides));
  steps.emplace_back(std::move(inverse));
  return command::Compound{std::move(steps)};
}

static_assert(armed(command::LayoutCommands{}));

}  // namespace prisk_core::doc
