/*
 * Both functions fold one byte at a time through lower, so bytes of 0x80 and above compare exactly
 * as stored.
 */
#include "base/ascii.hpp"

namespace base::ascii {

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

bool equal_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace base::ascii
