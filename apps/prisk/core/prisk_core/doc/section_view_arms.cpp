// The section list put back, and the show settings and custom shows replaced.
#include <string>
#include <unordered_set>
#include <utility>

#include "model_prisk/view/validate_custom_shows.hpp"
#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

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

}  // namespace prisk_core::doc
