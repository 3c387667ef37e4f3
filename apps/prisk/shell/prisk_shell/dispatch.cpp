#include "prisk_shell/dispatch.hpp"

#include "base/utf8.hpp"

namespace app_prisk_lib {

std::string dispatch(std::string_view request, const windows::CurrentDoc& current, const windows::Engine& engine,
                     SessionState* session) {
  std::string reply = current.doc->state.dispatch(request, engine);
  // Only a file whose bytes the engine opened is listed: one that could not be read or opened would
  // only fail again from the list.
  const auto opened = current.doc->binding.observe(request, reply);
  if (opened && session) (void)session->record(base::utf8::repaired(opened->native()));
  return reply;
}

}  // namespace app_prisk_lib
