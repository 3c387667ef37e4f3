/*
 * Builds XML by appending to one string, filtering attribute values and text on the way in.
 * Opening and empty tags go through tag, which leaves the closing bracket to its caller, while
 * append_el writes the name and attributes for both tag and el. Values and texts meet in
 * append_escaped, whose mode decides how quotes, tabs and line feeds come out. Names and raw
 * markup bypass that filter and open elements are not tracked, so callers must pass valid names
 * and pair each start with an end.
 */
#include "xml/out.hpp"

#include "base/utf8.hpp"
#include "xml/pull_reader.hpp"

namespace xml {
namespace {

enum class Escape : unsigned char { Attribute, Text };

// Bytes copied as they stand in either mode: printable ASCII but the five that XML escapes.
constexpr bool is_plain(unsigned char c) {
  return c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
}

void append_escaped(std::string& out, std::string_view s, Escape mode) {
  for (std::size_t i = 0; i < s.size();) {
    // A run of plain bytes at once: most texts are nothing else.
    std::size_t run = i;
    while (run < s.size() && is_plain(static_cast<unsigned char>(s[run]))) ++run;
    if (run > i) {
      out.append(s, i, run - i);
      i = run;
      if (i == s.size()) break;
    }
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      // Decode to drop U+FFFE, U+FFFF and malformed bytes; everything else is copied verbatim.
      std::size_t at = i;
      char32_t cp = base::utf8::decode(s, i);
      // U+FFFD signals a bad sequence but is also a legal character. Only the source bytes EF BF
      // BD tell the real one apart, and it is kept.
      bool malformed = cp == 0xFFFD && s.substr(at, i - at) != "\xEF\xBF\xBD";
      if (!malformed && is_xml_char(cp)) out.append(s.substr(at, i - at));
      continue;
    }
    ++i;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // Escaped in both modes, since a reader turns a literal CR into a line feed in text and a
      // space in an attribute.
      case '\r': out += "&#13;"; break;
      case '"': out += mode == Escape::Attribute ? "&quot;" : "\""; break;
      case '\'': out += mode == Escape::Attribute ? "&apos;" : "'"; break;
      // A literal tab or line feed in an attribute is read back as a space, so only that mode
      // needs references.
      case '\t': out += mode == Escape::Attribute ? "&#9;" : "\t"; break;
      case '\n': out += mode == Escape::Attribute ? "&#10;" : "\n"; break;
      default:
        if (c >= 0x20) out.push_back(static_cast<char>(c));  // other C0 controls are forbidden
    }
  }
}

}  // namespace

void append_attr_value(std::string& out, std::string_view value) { append_escaped(out, value, Escape::Attribute); }
void append_text_value(std::string& out, std::string_view text) { append_escaped(out, text, Escape::Text); }

XmlOut XmlOut::create() {
  XmlOut out;
  out.buffer_ = kDeclaration;
  return out;
}

namespace {

void append_el(std::string& out, std::string_view name, std::span<const Attr> attrs) {
  out += name;
  for (const auto& [attr, value] : attrs) {
    out.push_back(' ');
    out += attr;
    out += "=\"";
    append_attr_value(out, value);
    out.push_back('"');
  }
}

}  // namespace

// The result has no angle brackets, and raw adds none: name a with x set to 1 gives a x="1".
std::string XmlOut::el(std::string_view name, std::span<const Attr> attrs) {
  std::string out;
  append_el(out, name, attrs);
  return out;
}

void XmlOut::tag(std::string_view name, std::span<const Attr> attrs) {
  buffer_.push_back('<');
  append_el(buffer_, name, attrs);
}

void XmlOut::start(std::string_view name, std::span<const Attr> attrs) {
  tag(name, attrs);
  buffer_.push_back('>');
}

void XmlOut::empty(std::string_view name, std::span<const Attr> attrs) {
  tag(name, attrs);
  buffer_ += "/>";
}

void XmlOut::end(std::string_view name) {
  buffer_ += "</";
  buffer_ += name;
  buffer_.push_back('>');
}

void XmlOut::text_el(std::string_view name, std::span<const Attr> attrs, std::string_view text) {
  start(name, attrs);
  this->text(text);
  end(name);
}

void XmlOut::text(std::string_view text) { append_text_value(buffer_, text); }

}  // namespace xml
