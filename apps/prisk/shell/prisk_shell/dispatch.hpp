#pragma once
// The "dispatch" command's body: one engine request on the calling window's document, then the
// window's file binding follows the request (outside the engine lock).
#include <string>
#include <string_view>

#include "prisk_shell/docs.hpp"
#include "prisk_shell/prisk_state.hpp"

namespace app_prisk_lib {

std::string dispatch(std::string_view request, const windows::CurrentDoc& current, const windows::Engine& engine);

}  // namespace app_prisk_lib
