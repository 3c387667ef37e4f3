/*
 * Capitalizes JSON names for messages; an empty name or one not starting with a to z stays
 * unchanged.
 */
#include "model_prisk/anim/message_name.hpp"

namespace model_prisk::anim {

std::string capitalized(std::string_view json_name) {
  std::string out(json_name);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace model_prisk::anim
