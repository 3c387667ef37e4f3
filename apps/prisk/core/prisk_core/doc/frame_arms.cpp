// The frame's own kinds: a compound of commands, and slide content put back whole.
#include <algorithm>
#include <ranges>
#include <utility>

#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/ids.hpp"

namespace prisk_core::doc {

// Undoes the completed steps of a failed compound, newest first. Each inverse was made by this
// document right after its step, so it replays; should one still fail, the presentation is no
// longer the one the caller was promised, and that is what is reported, not the step's error.
static Result<void> roll_back(PriskDocument& document, std::vector<PriskCommand>& inverses) {
  const Replay replay(document);
  for (auto& inverse : std::views::reverse(inverses)) {
    Changes discarded;
    if (auto undone = document.exec(inverse, discarded); !undone)
      return std::unexpected(
          PriskError{PriskError::Internal{"rolling back a failed compound failed: " + undone.error().message()}});
  }
  return {};
}

Result<> exec_arm(PriskDocument& document, const command::Compound& command, Changes& changes) {
  std::vector<PriskCommand> inverses;
  inverses.reserve(command.commands.size());
  for (const PriskCommand& step : command.commands) {
    auto inverse = document.exec(step, changes);
    if (!inverse) {
      if (auto rolled = roll_back(document, inverses); !rolled) return std::unexpected(rolled.error());
      return std::unexpected(inverse.error());
    }
    inverses.push_back(std::move(*inverse));
  }
  std::ranges::reverse(inverses);
  return command::Compound{std::move(inverses)};
}

Result<> exec_arm(PriskDocument& document, const command::RestoreSlideContent& command, Changes& changes) {
  auto& p = document.presentation;
  for (const auto& slide : command.slides)
    if (!p.slide_index(slide.id)) return std::unexpected(PriskError{PriskError::UnknownSlide{slide.id}});
  std::vector<model_prisk::slide::Slide> replaced;
  replaced.reserve(command.slides.size());
  for (const auto& slide : command.slides) {
    reserve_slide_ids(p, slide);
    auto& live = *p.slide_mut(slide.id);
    replaced.push_back(std::exchange(live, slide));
    changes.slides.push_back(slide.id);
  }
  // Reversed, so that a slide listed twice comes back in its earliest state.
  std::ranges::reverse(replaced);
  return command::RestoreSlideContent{std::move(replaced)};
}

}  // namespace prisk_core::doc
