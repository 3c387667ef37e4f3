// The text formatting the primary design hands down: one placeholder of the master or of a layout
// ("setMasterPlaceholderProps") and one level of a master text style ("setMasterTextStyle"). A
// master placeholder's text below level 1 lives in the master's text styles, and level 1 of the
// title and body styles is carried by the master's title and body placeholders, so each command
// hands the other its share. A change flows on from the master to the layout placeholders that
// inherit it, and from those to the slide shapes that still have the inherited frame and body.
#include <optional>
#include <utility>
#include <vector>

#include "model_prisk/layout/placeholder_groups.hpp"
#include "model_prisk/text/run_diff.hpp"
#include "prisk_core/doc/arm_texts.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/build_shape.hpp"
#include "prisk_core/doc/placeholder_lookup.hpp"

namespace prisk_core::doc {

using core_model::units::Emu;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using model_prisk::master::LevelStyle;
using model_prisk::master::TextClass;

namespace {

constexpr Emu max_margin = 51206400;  // 56 inches

// What one command changes on one text level.
struct LevelPatch {
  std::optional<Emu> margin_left;
  std::optional<Emu> indent;
  std::optional<command::TextParagraphPatch> paragraph;
  std::optional<core_model::run::RunProperties> run;

  Result<void> check() const {
    if (margin_left && (*margin_left < 0 || *margin_left > max_margin))
      return std::unexpected(invalid("left margin out of range"));
    if (indent && (*indent < -max_margin || *indent > max_margin))
      return std::unexpected(invalid("indent out of range"));
    return {};
  }

  // Onto a level style: the run overlaid, the paragraph members set (the level staying 0 when
  // `keep_level_zero`), margin and indent where given.
  void apply_to(LevelStyle& style, bool keep_level_zero) const {
    if (run) style.run.apply(*run);
    if (paragraph) {
      paragraph->apply_to(style.paragraph);
      if (keep_level_zero) style.paragraph.level = 0;
    }
    if (margin_left) style.margin_left = margin_left;
    if (indent) style.indent = indent;
  }
};

// A layout placeholder as it was and as it is after one change.
struct Changed {
  LayoutKind layout;
  PlaceholderDef before;
  PlaceholderDef after;
};

// The patch on one definition: frame and body, then the text of its level (level 0 in the run and
// paragraph defaults, whose margins live in the master text style; levels 1 to 8 in overrides).
void apply_patch(PlaceholderDef& def, const command::PlaceholderPatch& patch, std::uint8_t level) {
  if (patch.transform) def.transform = *patch.transform;
  if (patch.body) def.body_defaults = *patch.body;
  if (level == 0) {
    if (patch.run) def.run_defaults.apply(*patch.run);
    if (patch.paragraph) patch.paragraph->apply_to(def.paragraph_defaults);
    return;
  }
  LevelPatch{patch.margin_left, patch.indent, patch.paragraph, patch.run}.apply_to(*def.level_override_mut(level),
                                                                                   true);
  def.trim_levels();
}

// Every primary layout placeholder served by the edited master placeholder follows it, except in
// what it had made its own: a frame or body of its own stays, and its own run and paragraph
// values win over the master's new ones.
void carry_to_layouts(model_prisk::presentation::Presentation& p, const PlaceholderDef& old_master,
                      const PlaceholderDef& new_master, std::vector<Changed>& changed) {
  const auto run_change = model_prisk::text::run_diff(new_master.run_defaults, old_master.run_defaults);
  const auto paragraph_change = new_master.paragraph_defaults.diff_from(old_master.paragraph_defaults);
  for (auto& layout : p.layouts) {
    for (auto& def : layout.placeholders) {
      const auto* serving = p.master.placeholder_for(def.kind);
      if (!serving || serving->kind != new_master.kind) continue;
      const PlaceholderDef before = def;
      if (def.transform == old_master.transform) def.transform = new_master.transform;
      if (def.body_defaults == old_master.body_defaults) def.body_defaults = new_master.body_defaults;
      def.run_defaults.apply(run_change);
      def.run_defaults.apply(model_prisk::text::run_diff(before.run_defaults, old_master.run_defaults));
      def.paragraph_defaults = def.paragraph_defaults.merged_with(paragraph_change)
                                   .merged_with(before.paragraph_defaults.diff_from(old_master.paragraph_defaults));
      if (def != before) changed.push_back(Changed{layout.kind, before, def});
    }
  }
}

// Slide placeholders made from a changed layout placeholder follow its frame and body where they
// still had the old ones. Text formatting is not copied onto slides.
void refit_slide(model_prisk::slide::Slide& slide, const std::vector<Changed>& changed) {
  for (const auto& entry : changed) {
    if (entry.layout != slide.layout) continue;
    for (auto& shape : slide.shapes) {
      if (!shape.placeholder || !model_prisk::layout::compatible(*shape.placeholder, entry.before.kind) ||
          shape.placeholder_idx.value_or(0) != entry.before.idx)
        continue;
      if (shape.transform == entry.before.transform) shape.transform = entry.after.transform;
      auto* text = std::get_if<model_prisk::shape::AutoShape>(&shape.kind);
      if (text && text->text && text->text->props == entry.before.body_defaults)
        text->text->props = entry.after.body_defaults;
    }
  }
}

Result<> set_master_text_style(PriskDocument& document, TextClass which, std::uint8_t level, const LevelPatch& patch,
                               Changes& changes);

Result<> set_placeholder_props(PriskDocument& document, const command::DesignTarget& target, PlaceholderKind kind,
                               std::optional<std::uint32_t> idx, const command::PlaceholderPatch& patch,
                               Changes& changes) {
  auto& p = document.presentation;
  const bool on_master = std::holds_alternative<command::DesignTarget::Master>(target);
  const std::uint8_t level = patch.level.value_or(0);
  if (patch.transform)
    if (auto checked = check_transform(*patch.transform); !checked) return std::unexpected(checked.error());
  if (level > 8) return std::unexpected(invalid("text levels are 0\u20138"));
  const LevelPatch text{patch.margin_left, patch.indent, patch.paragraph, patch.run};
  if (auto checked = text.check(); !checked) return std::unexpected(checked.error());
  // Body properties from a command are checked as "setBodyProps" checks them.
  if (patch.body)
    if (auto broken = patch.body->validate()) return std::unexpected(invalid(*broken));

  if (on_master && level > 0) {
    // The frame and body go to the placeholder itself; it must be there before the text style
    // changes, so that a refusal leaves nothing behind.
    const bool frame_or_body = patch.transform || patch.body;
    if (frame_or_body && !find_placeholder(p.master.placeholders, kind, idx))
      return std::unexpected(invalid("the master has no " + kind_name(kind) + " placeholder"));
    auto style_inverse = set_master_text_style(document, model_prisk::layout::text_class(kind), level, text, changes);
    if (!style_inverse || !frame_or_body) return style_inverse;
    auto props_inverse =
        set_placeholder_props(document, target, kind, idx,
                              command::PlaceholderPatch{patch.transform, patch.body, {}, {}, {}, {}, {}}, changes);
    if (!props_inverse) return props_inverse;
    std::vector<PriskCommand> steps;
    steps.reserve(2);
    steps.push_back(std::move(*props_inverse));
    steps.push_back(std::move(*style_inverse));
    return command::Compound{std::move(steps)};
  }
  if (!on_master && (patch.margin_left || patch.indent) && level == 0)
    return std::unexpected(invalid("level 1 margins are the master text style's (setMasterTextStyle)"));

  auto design = document.design_snapshot();
  std::vector<Changed> changed;
  if (const auto* layout_kind = std::get_if<LayoutKind>(&target)) {
    auto* layout = p.layout_mut(*layout_kind);
    if (!layout) return std::unexpected(invalid("unknown layout " + layout_kind->key()));
    auto* def = find_placeholder(layout->placeholders, kind, idx);
    if (!def)
      return std::unexpected(invalid("layout " + layout_kind->key() + " has no " + kind_name(kind) + " placeholder"));
    PlaceholderDef before = *def;
    apply_patch(*def, patch, level);
    changed.push_back(Changed{*layout_kind, std::move(before), *def});
  } else {
    auto* def = find_placeholder(p.master.placeholders, kind, idx);
    if (!def) return std::unexpected(invalid("the master has no " + kind_name(kind) + " placeholder"));
    const PlaceholderDef before = *def;
    apply_patch(*def, patch, 0);
    const PlaceholderDef after = *def;
    const TextClass which = model_prisk::layout::text_class(kind);
    if (auto& styles = p.master.text_styles.levels(which); !styles.empty()) {
      if (which == TextClass::Other) LevelPatch{patch.margin_left, patch.indent, {}, {}}.apply_to(styles[0], false);
      else text.apply_to(styles[0], false);
    }
    carry_to_layouts(p, before, after, changed);
  }

  std::vector<NodeId> slides;
  for (const auto& slide : p.slides)
    if (std::ranges::any_of(changed, [&](const Changed& entry) { return entry.layout == slide.layout; }))
      slides.push_back(slide.id);
  auto restore = document.edit_slides(slides, changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
    refit_slide(slide, changed);
    return {};
  });
  if (!restore) return restore;
  changes.design = true;
  std::vector<PriskCommand> steps;
  steps.reserve(2);
  steps.push_back(std::move(*restore));
  steps.emplace_back(std::move(design));
  return command::Compound{std::move(steps)};
}

Result<> set_master_text_style(PriskDocument& document, TextClass which, std::uint8_t level, const LevelPatch& patch,
                               Changes& changes) {
  if (level > 8) return std::unexpected(invalid("text style levels are 0\u20138"));
  if (auto checked = patch.check(); !checked) return std::unexpected(checked.error());
  auto& p = document.presentation;
  if (level == 0 && which != TextClass::Other) {
    // Level 1 of the title and body styles is the master placeholder's own text.
    const auto serving = which == TextClass::Title ? PlaceholderKind::Title : PlaceholderKind::Body;
    if (const auto* def = p.master.placeholder_for(serving))
      return set_placeholder_props(document, command::DesignTarget::Master{}, def->kind, std::nullopt,
                                   command::PlaceholderPatch{std::nullopt, std::nullopt, patch.run, patch.paragraph, 0,
                                                             patch.margin_left, patch.indent},
                                   changes);
  }
  auto design = document.design_snapshot();
  auto& styles = p.master.text_styles.levels(which);
  while (styles.size() <= level) styles.push_back(styles.empty() ? LevelStyle{} : styles.back());
  patch.apply_to(styles[level], true);
  changes.design = true;
  return design;
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::SetMasterPlaceholderProps& command, Changes& changes) {
  return set_placeholder_props(document, command.target, command.placeholder, command.idx, command.patch, changes);
}

Result<> exec_arm(PriskDocument& document, const command::SetMasterTextStyle& command, Changes& changes) {
  return set_master_text_style(document, command.which, command.level,
                               LevelPatch{command.margin_left, command.indent, command.paragraph, command.run},
                               changes);
}

static_assert(armed(command::MasterStyleCommands{}));

}  // namespace prisk_core::doc
