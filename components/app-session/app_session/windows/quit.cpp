/*
 * Runs a quit one window at a time: start sorts the windows and asks the first, and each later
 * close of the asked window brings the next until the queue is empty.
 */
#include "app_session/windows/quit.hpp"

#include <algorithm>

namespace app_common::windows {

QuitStart Quit::start(std::span<const std::pair<std::string, Guarded>> windows,
                      std::optional<std::string_view> focused) {
  active = true;
  asking.reset();
  queue.clear();
  QuitStart out;
  for (const auto& [label, guarded] : windows) {
    if (guarded == Guarded::Yes) queue.push_back(label);
    else out.close_now.push_back(label);
  }
  if (focused) {
    const auto f = std::find(queue.begin(), queue.end(), *focused);
    // Moves only the focused window: A, B, C with C focused becomes C, A, B.
    if (f != queue.end()) std::rotate(queue.begin(), f, f + 1);
  }
  out.ask_first = advance();
  return out;
}

std::optional<std::string> Quit::advance() {
  if (queue.empty()) return std::nullopt;
  asking = std::move(queue.front());
  queue.pop_front();
  return asking;
}

QuitStep Quit::closed(std::string_view label) {
  if (!active) return QuitStep::none();
  // A window may go before its turn, and must not be asked afterwards.
  std::erase(queue, label);
  if (asking && *asking != label) return QuitStep::none();
  if (auto next = advance()) return QuitStep::ask(std::move(*next));
  return QuitStep::finished();
}

void Quit::cancelled(std::string_view label) {
  if (asking && *asking != label) return;
  queue.clear();
  asking.reset();
  active = false;
}

}  // namespace app_common::windows
