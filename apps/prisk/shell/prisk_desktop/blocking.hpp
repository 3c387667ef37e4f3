#pragma once
// `blocking`: runs a piece of file work (a read, a write, a wait) on the worker pool and hands its
// result to `done` on the main thread. A task that fails without a result — it threw — is reported
// as "file dialog failed: {}" with the failure's text, whatever the work was.
#include <exception>
#include <expected>
#include <functional>
#include <utility>

#include "prisk_desktop/main_thread.hpp"
#include "prisk_desktop/worker_pool.hpp"
#include "prisk_shell/file_error.hpp"

namespace app_prisk_lib {

template <class T>
FileResult<T> run_guarded(std::move_only_function<FileResult<T>()>& work) {
  try {
    return work();
  } catch (const std::exception& e) {
    return std::unexpected(FileError::dialog_failed(e.what()));
  } catch (...) {
    return std::unexpected(FileError::dialog_failed("the task ended without a result"));
  }
}

template <class T>
void blocking(WorkerPool& pool, std::move_only_function<FileResult<T>()> work,
              std::move_only_function<void(FileResult<T>)> done) {
  pool.submit([work = std::move(work), done = std::move(done)]() mutable {
    FileResult<T> result = run_guarded<T>(work);
    on_main_thread([result = std::move(result), done = std::move(done)]() mutable { done(std::move(result)); });
  });
}

}  // namespace app_prisk_lib
