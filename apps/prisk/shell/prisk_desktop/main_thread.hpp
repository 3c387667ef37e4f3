#pragma once
// Work handed to the GTK main thread from any thread: it runs on the next turn of the main loop.
// Replies to the page and everything that touches windows go this way.
#include <functional>

namespace app_prisk_lib {

void on_main_thread(std::move_only_function<void()> work);

}  // namespace app_prisk_lib
