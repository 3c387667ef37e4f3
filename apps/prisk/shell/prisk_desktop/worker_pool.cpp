/*
 * Runs submitted tasks on threads that share one queue, guarded by one mutex and signalled through
 * one condition variable. Submitting wakes one worker; destruction sets the stop flag, wakes them
 * all and joins.
 */
#include "prisk_desktop/worker_pool.hpp"

namespace app_prisk_lib {

WorkerPool::WorkerPool(unsigned threads) {
  threads_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::submit(std::move_only_function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WorkerPool::work() {
  for (;;) {
    std::move_only_function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // The stop flag alone does not end a worker: tasks still queued are taken first.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs outside the lock, so a slow task holds up neither submit() nor the other workers. An
    // exception leaving the task would terminate the process.
    task();
  }
}

}  // namespace app_prisk_lib
