/*
 * Holds paths until a take empties the queue and sorts them by whether their extension can be
 * opened. The mutex guards the path list, and a look before a take promises nothing, as another
 * thread may take in between.
 */
#include "app_session/launch/launch_queue.hpp"

#include <algorithm>

#include "app_session/launch/openable.hpp"
#include "app_session/launch/path_equal.hpp"

namespace app_common::launch {

bool LaunchQueue::push(std::span<const std::filesystem::path> paths) {
  std::lock_guard lock(mutex_);
  const std::size_t before = paths_.size();
  for (const auto& p : paths) {
    // Also sees paths appended earlier in this call, so duplicates within one batch collapse too.
    const bool queued = std::any_of(paths_.begin(), paths_.end(), [&](const auto& q) { return same_path(p, q); });
    if (!queued) paths_.push_back(p);
  }
  return paths_.size() > before;
}

bool LaunchQueue::has_openable(std::span<const std::string_view> extensions) const {
  // Takes no lock here: first_openable locks the same non-recursive mutex.
  return first_openable(extensions).has_value();
}

std::optional<std::filesystem::path> LaunchQueue::first_openable(std::span<const std::string_view> extensions) const {
  std::lock_guard lock(mutex_);
  for (const auto& p : paths_)
    if (openable(p, extensions)) return p;
  return std::nullopt;
}

Taken LaunchQueue::take(std::span<const std::string_view> extensions, OpenFirst open) {
  std::deque<std::filesystem::path> queued;
  {
    std::lock_guard lock(mutex_);
    // Sorting then runs without the lock; a path pushed meanwhile waits for the next take.
    queued.swap(paths_);
  }
  Taken out;
  for (auto& p : queued) {
    if (!openable(p, extensions)) out.unsupported.push_back(std::move(p));
    else if (open == OpenFirst::No) continue;
    else if (!out.file) out.file = std::move(p);
    else out.not_opened.push_back(std::move(p));
  }
  return out;
}

bool LaunchQueue::is_empty() const {
  std::lock_guard lock(mutex_);
  return paths_.empty();
}

}  // namespace app_common::launch
