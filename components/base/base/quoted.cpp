/*
 * Builds the literal in one pass over the bytes, choosing an escape or a plain copy for each.
 * Bytes of other multi-byte UTF-8 characters are copied as they stand, so the text stays readable.
 */
#include "base/quoted.hpp"

#include "base/ascii.hpp"

namespace base {

std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    auto c = static_cast<unsigned char>(ch);
    // The C1 controls (U+0080 to U+009F) are escaped like the C0 ones.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80) {
      // U+0085 is stored as C2 85, so the second byte equals the code point; advancing i here
      // keeps it from being handled again.
      unsigned cp = static_cast<unsigned char>(text[++i]);
      out += "\\u{";
      out.push_back(ascii::hex_digit(cp >> 4));
      out.push_back(ascii::hex_digit(cp & 0xf));
      out.push_back('}');
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\u{";
          if (c >= 0x10) out.push_back(ascii::hex_digit(c >> 4));
          out.push_back(ascii::hex_digit(c & 0xf));
          out.push_back('}');
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
  return out;
}

}  // namespace base
