#pragma once
// The files waiting for one window's frontend to take them, first in first out, each path once
// (equal as path_equal.hpp compares paths, links not resolved). Every operation holds the queue's
// own lock for its duration; a registry lock may be held around it, never the reverse.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace app_common::launch {

// What one take hands out: the file to open now, further openable files that were not opened, and
// files of a type the application cannot open.
struct Taken {
  std::optional<std::filesystem::path> file;
  std::vector<std::filesystem::path> not_opened;
  std::vector<std::filesystem::path> unsupported;
  bool operator==(const Taken&) const = default;
};

// Whether a take opens the first openable file (and reports the rest) or discards openable files.
enum class OpenFirst : std::uint8_t { No, Yes };

class LaunchQueue {
 public:
  // Appends each path that is not queued yet; true when the queue grew.
  bool push(std::span<const std::filesystem::path> paths);
  bool has_openable(std::span<const std::string_view> extensions) const;
  // A copy of the first openable path; the queue is unchanged.
  std::optional<std::filesystem::path> first_openable(std::span<const std::string_view> extensions) const;
  // Empties the queue.
  Taken take(std::span<const std::string_view> extensions, OpenFirst open);
  bool is_empty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::filesystem::path> paths_;
};

}  // namespace app_common::launch
