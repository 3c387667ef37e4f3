#include "model_prisk/view/is_rrggbb.hpp"

#include <algorithm>

namespace model_prisk::view {

bool is_rrggbb(std::string_view text) {
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); };
  // Bytes, not characters: a non-ASCII character fails both the length and the digit test.
  return text.size() == 6 && std::ranges::all_of(text, hex);
}

}  // namespace model_prisk::view
