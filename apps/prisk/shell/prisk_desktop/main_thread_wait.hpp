#pragma once
// A worker's question to the main thread: `start` runs there and hands its answer on, now or
// later (from a signal); the worker waits for it. When the shell begins to close before an answer
// came, the worker stops waiting and gets none, so that no task keeps the closing shell waiting.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "prisk_desktop/main_thread.hpp"

namespace app_prisk_lib {

template <class T>
std::optional<T> ask_main_thread(std::move_only_function<void(std::function<void(T)>)> start,
                                 std::shared_ptr<const std::atomic<bool>> closing) {
  struct Pending {
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<T> value;
  };
  auto pending = std::make_shared<Pending>();
  std::function<void(T)> answer = [pending](T value) {
    std::lock_guard lock(pending->mutex);
    if (!pending->value) pending->value.emplace(std::move(value));
    pending->ready.notify_all();
  };
  on_main_thread([start = std::move(start), answer]() mutable { start(answer); });
  std::unique_lock lock(pending->mutex);
  while (!pending->value) {
    if (closing->load()) return std::nullopt;
    pending->ready.wait_for(lock, std::chrono::milliseconds(100));
  }
  return std::move(pending->value);
}

}  // namespace app_prisk_lib
