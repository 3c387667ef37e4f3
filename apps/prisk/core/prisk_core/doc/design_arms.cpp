// The design commands: a theme for the primary design, its colours, fonts and effects, a design
// imported from a file (done in rich/import_design.cpp), and "restoreDesign", which puts a whole
// design back.
#include <string>
#include <utility>

#include "base/quoted.hpp"
#include "base/white_space.hpp"
#include "model_prisk/themes/builtin_theme.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/rich/imports.hpp"

namespace prisk_core::doc {

namespace {

// Keeps the ids of the shapes a design brought back from being handed out again.
void reserve_design_ids(model_prisk::presentation::Presentation& p) {
  const auto reserve = [&](std::span<const model_prisk::shape::Shape> shapes) {
    for_each_shape(shapes, [&](const model_prisk::shape::Shape& shape) { p.reserve_id(shape.id); });
  };
  const auto reserve_design = [&](const model_prisk::master::SlideMaster& master,
                                  std::span<const model_prisk::layout::Layout> layouts) {
    reserve(master.shapes);
    for (const auto& layout : layouts) reserve(layout.shapes);
  };
  reserve_design(p.master, p.layouts);
  for (const auto& design : p.designs) reserve_design(design.master, design.layouts);
}

}  // namespace

// A built-in theme brings its own master background; a custom one leaves the master as it is.
Result<> exec_arm(PriskDocument& document, const command::ApplyTheme& command, Changes& changes) {
  auto& p = document.presentation;
  auto inverse = document.design_snapshot();
  if (const auto* key = std::get_if<std::string>(&command.theme)) {
    auto builtin = model_prisk::themes::builtin_theme(*key);
    if (!builtin) return std::unexpected(invalid("unknown theme " + base::quoted(*key)));
    p.theme = std::move(builtin->theme);
    p.master.background = std::move(builtin->background);
  } else {
    p.theme = std::get<model_prisk::theme::Theme>(command.theme);
  }
  changes.design = true;
  return inverse;
}

Result<> exec_arm(PriskDocument& document, const command::SetThemeColors& command, Changes& changes) {
  auto inverse = document.design_snapshot();
  document.presentation.theme.colors = command.colors;
  changes.design = true;
  return inverse;
}

Result<> exec_arm(PriskDocument& document, const command::SetThemeFonts& command, Changes& changes) {
  auto inverse = document.design_snapshot();
  document.presentation.theme.fonts = command.fonts;
  changes.design = true;
  return inverse;
}

// A blank name keeps the scheme's own.
Result<> exec_arm(PriskDocument& document, const command::SetThemeEffects& command, Changes& changes) {
  if (command.effect_styles.empty() || command.effect_styles.size() > 6)
    return std::unexpected(invalid("an effect scheme has 1–6 effect styles"));
  auto inverse = document.design_snapshot();
  auto& format = document.presentation.theme.format;
  format.effect_styles = command.effect_styles;
  if (const auto name = base::trim(command.name); !name.empty()) format.name = name;
  changes.design = true;
  return inverse;
}

// Installed as it comes: nothing is checked and no slide is re-fitted. A request from outside is
// checked as a whole afterwards by apply.
Result<> exec_arm(PriskDocument& document, const command::RestoreDesign& command, Changes& changes) {
  auto inverse = document.design_snapshot();
  auto& p = document.presentation;
  p.theme = command.theme;
  p.master = command.master;
  p.layouts = command.layouts;
  if (command.designs) p.designs = *command.designs;
  reserve_design_ids(p);
  changes.design = true;
  return inverse;
}

Result<> exec_arm(PriskDocument& document, const command::ImportDesign& command, Changes& changes) {
  return rich::import_design(document, command.bytes_base64, changes);
}

static_assert(armed(command::DesignCommands{}));

}  // namespace prisk_core::doc
