#include "base/white_space.hpp"

#include "base/utf8.hpp"

namespace base {

bool is_white_space(char32_t c) {
  // The 25 code points with the White_Space property (PropList.txt).
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim(std::string_view text) {
  std::size_t begin = 0, i = 0;
  while (i < text.size()) {
    std::size_t at = i;
    if (!is_white_space(utf8::decode(text, i))) {
      begin = at;
      break;
    }
    begin = i;
  }
  std::size_t end = begin;
  i = begin;
  while (i < text.size()) {
    if (!is_white_space(utf8::decode(text, i))) end = i;
  }
  return text.substr(begin, end - begin);
}

}  // namespace base
