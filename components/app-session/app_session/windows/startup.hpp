#pragma once
// The start-up hold: files that arrive before start-up has ended wait here, in arrival order, and are
// routed once it ends; afterwards files pass straight through.
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace app_common::windows {

struct Startup {
  std::vector<std::filesystem::path> held;
  bool ready = false;

  // The paths back when start-up has ended; otherwise they are held and nothing comes back.
  std::optional<std::vector<std::filesystem::path>> hold(std::vector<std::filesystem::path> paths) {
    if (ready) return paths;
    held.insert(held.end(), std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
    return std::nullopt;
  }

  // Ends start-up and hands out what was held.
  std::vector<std::filesystem::path> finish() {
    ready = true;
    return std::exchange(held, {});
  }
};

}  // namespace app_common::windows
