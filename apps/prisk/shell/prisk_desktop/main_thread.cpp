#include "prisk_desktop/main_thread.hpp"

#include <glib.h>

namespace app_prisk_lib {

void on_main_thread(std::move_only_function<void()> work) {
  auto* held = new std::move_only_function<void()>(std::move(work));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::move_only_function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      held, [](gpointer data) { delete static_cast<std::move_only_function<void()>*>(data); });
}

}  // namespace app_prisk_lib
