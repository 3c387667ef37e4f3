#include "prisk_shell/ipc_args.hpp"

namespace app_prisk_lib {

std::string invalid_args(std::string_view key, std::string_view command, std::string_view reason) {
  std::string out = "invalid args `";
  out.append(key).append("` for command `").append(command).append("`: ").append(reason);
  return out;
}

const json::Value* arg_member(const json::Value& args, std::string_view key) {
  return args.is_object() ? args.find(key) : nullptr;
}

}  // namespace app_prisk_lib
