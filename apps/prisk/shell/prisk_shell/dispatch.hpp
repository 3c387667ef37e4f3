#pragma once
// The "dispatch" command's body: one engine request on the calling window's document, then the
// window's file binding follows the request (outside the engine lock), and a file that the request
// has opened goes to the head of the recent list. An "openPptx" with "heldFile" true opens the file
// the shell holds for the window (HeldFile) rather than bytes in the request.
#include <string>
#include <string_view>

#include "prisk_shell/docs.hpp"
#include "prisk_shell/prisk_state.hpp"
#include "prisk_shell/session_state.hpp"

namespace app_prisk_lib {

// `session` may be null (no data directory yet): the recent list is then left alone.
std::string dispatch(std::string_view request, const windows::CurrentDoc& current, const windows::Engine& engine,
                     SessionState* session);

}  // namespace app_prisk_lib
