// The section commands, the view properties, the show settings and the custom shows.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model_prisk/view/validate_custom_shows.hpp"
#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

Result<> exec_arm(PriskDocument& document, const command::AddSection& command, Changes& changes) {
  auto& p = document.presentation;
  auto kept = p.sections;
  if (auto added = p.add_section(command.name, command.first_slide); !added)
    return std::unexpected(from_model(added.error()));
  changes.sections = true;
  return command::RestoreSections{std::move(kept)};
}

Result<> exec_arm(PriskDocument& document, const command::RenameSection& command, Changes& changes) {
  auto& sections = document.presentation.sections;
  if (command.index >= sections.size()) return std::unexpected(invalid("no section " + std::to_string(command.index)));
  auto old_name = std::exchange(sections[command.index].name, command.name);
  changes.sections = true;
  return command::RenameSection{command.index, std::move(old_name)};
}

// Deleting the slides of a section also drops them from the custom shows here, in the same
// command: the frame repairs nothing for the section kinds, and a later command's repair would
// otherwise drop them with an inverse that lists slides the undo of this one has not yet put back,
// which the shows' check then refuses, leaving undo stuck. Undo puts the slides back first, then
// the sections that list them, then the shows and settings that name them.
Result<> exec_arm(PriskDocument& document, const command::RemoveSection& command, Changes& changes) {
  auto& p = document.presentation;
  auto kept = p.sections;
  std::optional<std::pair<std::vector<model_prisk::view::CustomShow>, model_prisk::view::ShowSettings>> shows;
  if (!p.custom_shows.empty()) shows.emplace(p.custom_shows, p.show_settings);
  auto removed = p.remove_section(command.index, command.keep_slides);
  if (!removed) return std::unexpected(from_model(removed.error()));
  changes.sections = true;
  if (removed->empty()) return command::RestoreSections{std::move(kept)};

  std::vector<std::pair<std::uint32_t, model_prisk::slide::Slide>> slides;
  slides.reserve(removed->size());
  for (auto& [position, slide] : *removed) slides.emplace_back(static_cast<std::uint32_t>(position), std::move(slide));
  std::vector<PriskCommand> steps;
  steps.reserve(4);
  steps.emplace_back(command::RestoreSlides{std::move(slides)});
  steps.emplace_back(command::RestoreSections{std::move(kept)});
  if (shows && p.fix_custom_shows()) {
    changes.custom_shows = true;
    if (p.show_settings != shows->second) changes.show_settings = true;
    steps.emplace_back(command::SetCustomShows{std::move(shows->first)});
    steps.emplace_back(command::SetShowSettings{std::move(shows->second)});
  }
  return command::Compound{std::move(steps)};
}

Result<> exec_arm(PriskDocument& document, const command::MoveSection& command, Changes& changes) {
  if (auto moved = document.presentation.move_section(command.index, command.to_index); !moved)
    return std::unexpected(from_model(moved.error()));
  changes.sections = true;
  return command::MoveSection{command.to_index, command.index};
}

// Replayed, the old view goes back unchecked: a file may bring values the check refuses (guides
// beyond its range), and undo must still give them back.
Result<> exec_arm(PriskDocument& document, const command::SetViewProps& command, Changes& changes) {
  auto& p = document.presentation;
  if (!document.replaying())
    if (auto broken = command.view.validate()) return std::unexpected(invalid(*broken));
  auto kept = std::exchange(p.view, command.view);
  changes.view = true;
  return command::SetViewProps{std::move(kept)};
}

Result<> exec_arm(PriskDocument& document, const command::RestoreSections& command, Changes& changes) {
  auto& p = document.presentation;
  auto kept = std::exchange(p.sections, command.sections);
  if (auto broken = p.validate_sections()) {
    p.sections = std::move(kept);
    return std::unexpected(invalid(broken->text()));
  }
  changes.sections = true;
  return command::RestoreSections{std::move(kept)};
}

// A replayed inverse installs its value unchecked: it is the value the presentation held, and a
// file may bring values the checks refuse (settings naming a show the reader dropped, show names
// equal only beyond ASCII case), which would otherwise leave undo refused for good.
Result<> exec_arm(PriskDocument& document, const command::SetShowSettings& command, Changes& changes) {
  auto& p = document.presentation;
  if (!document.replaying()) {
    if (auto broken = command.settings.validate()) return std::unexpected(invalid(*broken));
    if (command.settings.custom_show && !p.custom_show(*command.settings.custom_show))
      return std::unexpected(invalid("unknown custom show " + std::to_string(*command.settings.custom_show)));
  }
  auto kept = std::exchange(p.show_settings, command.settings);
  changes.show_settings = true;
  return command::SetShowSettings{std::move(kept)};
}

Result<> exec_arm(PriskDocument& document, const command::SetCustomShows& command, Changes& changes) {
  auto& p = document.presentation;
  if (!document.replaying()) {
    std::unordered_set<NodeId> slides;
    slides.reserve(p.slides.size());
    for (const auto& slide : p.slides) slides.insert(slide.id);
    if (auto broken =
            model_prisk::view::validate_custom_shows(command.shows, [&](NodeId id) { return slides.contains(id); }))
      return std::unexpected(invalid(*broken));
  }
  auto kept_shows = std::exchange(p.custom_shows, command.shows);
  changes.custom_shows = true;
  auto kept_settings = p.show_settings;
  if (document.replaying() || !p.fix_custom_shows()) return command::SetCustomShows{std::move(kept_shows)};
  changes.show_settings = true;
  std::vector<PriskCommand> steps;
  steps.reserve(2);
  steps.emplace_back(command::SetCustomShows{std::move(kept_shows)});
  steps.emplace_back(command::SetShowSettings{std::move(kept_settings)});
  return command::Compound{std::move(steps)};
}

static_assert(armed(command::SectionViewCommands{}));

}  // namespace prisk_core::doc
