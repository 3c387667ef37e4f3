#pragma once
// The quit sequence. Windows without a close guard close at once; each guarded window in turn, the
// focused one first, is asked to close, and the sequence moves on when the asked window is gone. A
// refusal from the window being asked ends the quit; a refusal from any other window is ignored.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app_common::windows {

enum class Guarded : std::uint8_t { No, Yes };

// What a destroyed window means for the quit: nothing to do, ask a window next, or no window is left
// to ask and the application may exit.
struct QuitStep {
  enum class Kind : std::uint8_t { None, Ask, Finished } kind = Kind::None;
  std::string label;  // for Ask

  static QuitStep none() { return {}; }
  static QuitStep ask(std::string label) { return {Kind::Ask, std::move(label)}; }
  static QuitStep finished() { return {Kind::Finished, {}}; }
  bool operator==(const QuitStep&) const = default;
};

struct QuitStart {
  std::vector<std::string> close_now;    // the unguarded windows, in input order
  std::optional<std::string> ask_first;  // none when no window is guarded: exit at once
  bool operator==(const QuitStart&) const = default;
};

struct Quit {
  std::deque<std::string> queue;  // guarded windows still to be asked, in asking order
  std::optional<std::string> asking;
  bool active = false;

  // Starts (or restarts) the quit over the current windows.
  QuitStart start(std::span<const std::pair<std::string, Guarded>> windows, std::optional<std::string_view> focused);
  // Takes the next window to ask off the queue; none (and `asking` kept) when the queue is empty.
  std::optional<std::string> advance();
  QuitStep closed(std::string_view label);
  void cancelled(std::string_view label);
};

}  // namespace app_common::windows
