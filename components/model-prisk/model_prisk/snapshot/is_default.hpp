#pragma once
// is_default: whether a settings value holds its type's default, field by field. The presentation
// document leaves such settings out, and a reader missing them takes the default back.
#include <concepts>

namespace model_prisk::snapshot {

template <class T>
  requires std::default_initializable<T> && std::equality_comparable<T>
bool is_default(const T& value) {
  return value == T{};
}

}  // namespace model_prisk::snapshot
