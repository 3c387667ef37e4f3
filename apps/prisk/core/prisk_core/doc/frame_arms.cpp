// The frame's own kind: a compound of commands, run as one step.
#include <algorithm>
#include <ranges>
#include <utility>

#include "prisk_core/doc/arms.hpp"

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

static_assert(armed(command::FrameCommands{}));

}  // namespace prisk_core::doc
