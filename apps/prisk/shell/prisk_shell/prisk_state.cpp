#include "prisk_shell/prisk_state.hpp"

namespace app_prisk_lib::windows {

PriskState::PriskState()
    : host_(prisk_core::doc::PriskDocument::create(), app_common::host::window_history_limit,
            app_common::host::window_history_bytes) {}

std::string PriskState::dispatch(std::string_view request, const Engine& engine) {
  std::lock_guard lock(mutex_);
  return engine(host_, request);
}

}  // namespace app_prisk_lib::windows
