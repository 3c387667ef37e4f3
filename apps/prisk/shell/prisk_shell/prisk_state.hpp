#pragma once
// The document engine's state of one window: the undo host over its presentation, behind the
// window's own lock. A request holds the lock for its whole run, so the requests of one window run
// one after the other while other windows' requests go on beside them.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "app_host/host.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace app_prisk_lib::windows {

using EngineHost = app_common::host::Host<prisk_core::doc::PriskDocument>;
// The engine's one entry: the reply text for a request text, run on a window's undo host.
using Engine = std::function<std::string(EngineHost&, std::string_view request)>;

class PriskState {
 public:
  // A new empty presentation, nothing to undo or redo, revision 0, not dirty.
  PriskState();

  // Runs the request under the lock and answers the engine's reply text.
  std::string dispatch(std::string_view request, const Engine& engine);

  template <class F>
  decltype(auto) with_host(F&& f) {
    std::lock_guard lock(mutex_);
    return std::forward<F>(f)(host_);
  }

 private:
  std::mutex mutex_;
  EngineHost host_;
};

}  // namespace app_prisk_lib::windows
