// Placeholder definitions of the primary master and layouts: added, removed, and their prompts.
// Slides are not touched: they take a new definition when a layout is applied to them again.
#include <algorithm>
#include <string>
#include <utility>

#include "model_prisk/layout/placeholder_groups.hpp"
#include "prisk_core/doc/arm_texts.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/placeholder_lookup.hpp"

namespace prisk_core::doc {

using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;

namespace {

bool master_takes(PlaceholderKind kind) {
  switch (kind) {
    case PlaceholderKind::Title:
    case PlaceholderKind::Body:
    case PlaceholderKind::DateTime:
    case PlaceholderKind::Footer:
    case PlaceholderKind::SlideNumber: return true;
    default: return false;
  }
}

std::uint32_t one_above(std::uint64_t largest) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(largest + 1, UINT32_MAX));
}

// The index a new placeholder takes: 0 for a title; on the master one above the largest; on a
// layout the fixed index of a date, footer or slide number while it is free, else one above both
// 12 and the largest, so that new ones never take the fixed indices.
Result<std::uint32_t> new_index(const std::vector<PlaceholderDef>& list, PlaceholderKind kind, bool master) {
  if (model_prisk::layout::is_title_class(kind)) {
    if (std::ranges::any_of(list,
                            [](const PlaceholderDef& def) { return model_prisk::layout::is_title_class(def.kind); }))
      return std::unexpected(invalid("the layout already has a title"));
    return 0;
  }
  std::uint64_t largest = 0;
  for (const auto& def : list) largest = std::max<std::uint64_t>(largest, def.idx);
  if (master) return list.empty() ? 1 : one_above(largest);
  std::optional<std::uint32_t> fixed;
  if (kind == PlaceholderKind::DateTime) fixed = 10;
  if (kind == PlaceholderKind::Footer) fixed = 11;
  if (kind == PlaceholderKind::SlideNumber) fixed = 12;
  if (fixed && std::ranges::none_of(list, [&](const PlaceholderDef& def) { return def.idx == *fixed; })) return *fixed;
  return one_above(std::max<std::uint64_t>(largest, 12));
}

// A definition for the target, not added yet: a copy of the master's placeholder that serves the
// kind without its level overrides, or else the default body with the master's level 1 text style.
Result<PlaceholderDef> new_placeholder(PriskDocument& document, const command::DesignTarget& target,
                                       PlaceholderKind kind, const model_prisk::shape::Transform& transform) {
  const auto& master = document.presentation.master;
  const bool on_master = std::holds_alternative<command::DesignTarget::Master>(target);
  auto list = placeholders_mut(document, target);
  if (!list) return std::unexpected(list.error());
  if (on_master) {
    if (!master_takes(kind)) return std::unexpected(invalid("the master takes no " + kind_name(kind) + " placeholder"));
    if (find_placeholder(**list, kind, std::nullopt))
      return std::unexpected(invalid("the master already has a " + kind_name(kind) + " placeholder"));
  }
  auto idx = new_index(**list, kind, on_master);
  if (!idx) return std::unexpected(idx.error());
  PlaceholderDef def;
  if (const auto* serving = master.placeholder_for(kind)) {
    def = *serving;
    def.levels.clear();
  } else {
    std::tie(def.paragraph_defaults, def.run_defaults) = master.style_defaults(kind);
  }
  def.kind = kind;
  def.transform = transform;
  def.idx = *idx;
  def.text_only = false;
  def.vertical = false;
  def.prompt.reset();
  return def;
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::AddPlaceholder& command, Changes& changes) {
  if (auto checked = check_transform(command.transform); !checked) return std::unexpected(checked.error());
  if (command.text_only && command.kind != PlaceholderKind::Body)
    return std::unexpected(invalid("only body placeholders can be text only"));
  auto inverse = document.design_snapshot();
  auto def = new_placeholder(document, command.target, command.kind, command.transform);
  if (!def) return std::unexpected(def.error());
  def->text_only = command.text_only;
  (*placeholders_mut(document, command.target))->push_back(std::move(*def));
  changes.design = true;
  return inverse;
}

// Layouts that inherited from a removed master placeholder, and slide shapes made from a removed
// definition, stay as they are.
Result<> exec_arm(PriskDocument& document, const command::RemovePlaceholder& command, Changes& changes) {
  auto inverse = document.design_snapshot();
  auto list = placeholders_mut(document, command.target);
  if (!list) return std::unexpected(list.error());
  auto* def = find_placeholder(**list, command.placeholder, command.idx);
  if (!def) return std::unexpected(invalid("no " + kind_name(command.placeholder) + " placeholder to remove"));
  (*list)->erase((*list)->begin() + (def - (*list)->data()));
  changes.design = true;
  return inverse;
}

// The prompt is kept exactly as sent, an empty one too; none goes back to the built-in prompt.
Result<> exec_arm(PriskDocument& document, const command::SetPlaceholderPrompt& command, Changes& changes) {
  auto inverse = document.design_snapshot();
  auto list = placeholders_mut(document, command.target);
  if (!list) return std::unexpected(list.error());
  auto* def = find_placeholder(**list, command.placeholder, command.idx);
  if (!def) return std::unexpected(invalid("no " + kind_name(command.placeholder) + " placeholder"));
  if (model_prisk::layout::text_class(def->kind) == model_prisk::master::TextClass::Other)
    return std::unexpected(invalid("date, footer and slide number take no prompt"));
  def->prompt = command.prompt;
  changes.design = true;
  return inverse;
}

static_assert(armed(command::PlaceholderCommands{}));

}  // namespace prisk_core::doc
