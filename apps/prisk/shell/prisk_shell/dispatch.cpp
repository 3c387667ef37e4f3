#include "prisk_shell/dispatch.hpp"

namespace app_prisk_lib {

std::string dispatch(std::string_view request, const windows::CurrentDoc& current, const windows::Engine& engine) {
  std::string reply = current.doc->state.dispatch(request, engine);
  current.doc->binding.observe(request, reply);
  return reply;
}

}  // namespace app_prisk_lib
