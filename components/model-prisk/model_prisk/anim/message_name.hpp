#pragma once
// The message name of a choice without data: its JSON name with the first letter in upper case
// ("flyIn" prints as FlyIn, "leftUp" as LeftUp). Validation messages print choices this way.
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace model_prisk::anim {

std::string capitalized(std::string_view json_name);

template <class E>
  requires json::HasEnum<E>
std::string message_name(E value) {
  return capitalized(json::name_of(value));
}

}  // namespace model_prisk::anim
