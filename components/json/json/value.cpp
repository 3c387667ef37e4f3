/*
 * Finds an object member by linear scan; non-objects give null, like a missing key.
 */
#include "json/value.hpp"

namespace json {

const Value* Value::find(std::string_view key) const {
  if (!is_object()) return nullptr;
  for (const auto& [k, v] : as_object())
    if (k == key) return &v;
  return nullptr;
}

}  // namespace json
