#pragma once
// The XML writer of every part: one growing buffer that starts with the declaration line, tags
// written exactly as asked (no indentation, no line breaks, no stack of open elements), characters
// that XML forbids removed and the rest escaped, so whatever the model holds gives well-formed XML.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace xml {

// One attribute to write: (name as written, value).
using Attr = std::pair<std::string_view, std::string_view>;

// The declaration every part starts with, CR LF included (57 bytes).
inline constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// Appends an attribute value: forbidden characters (and bytes that are not UTF-8) removed, then
// & < > " ' escaped as entities and tab, line feed and carriage return as character references,
// so that reading normalises nothing away.
void append_attr_value(std::string& out, std::string_view value);
// Appends character data: forbidden characters removed, & < > and carriage return escaped.
void append_text_value(std::string& out, std::string_view text);

class XmlOut {
 public:
  static XmlOut create();

  void start(std::string_view name, std::span<const Attr> attrs = {});
  void start(std::string_view name, std::initializer_list<Attr> attrs) { start(name, span_of(attrs)); }
  void empty(std::string_view name, std::span<const Attr> attrs = {});
  void empty(std::string_view name, std::initializer_list<Attr> attrs) { empty(name, span_of(attrs)); }
  void end(std::string_view name);
  // <name attrs>text</name>, never an empty-element tag.
  void text_el(std::string_view name, std::span<const Attr> attrs, std::string_view text);
  void text_el(std::string_view name, std::initializer_list<Attr> attrs, std::string_view text) {
    text_el(name, span_of(attrs), text);
  }
  void text(std::string_view text);
  // Markup built elsewhere (with `el`), written as it is.
  void raw(std::string_view markup) { buffer_ += markup; }

  // The inside of a tag: the name, then each attribute as ` name="value"` with its value filtered
  // and escaped.
  static std::string el(std::string_view name, std::span<const Attr> attrs);

  // Ends writing and hands out the bytes.
  std::string finish() && { return std::move(buffer_); }

 private:
  XmlOut() = default;
  static std::span<const Attr> span_of(std::initializer_list<Attr> attrs) { return {attrs.begin(), attrs.size()}; }
  void tag(std::string_view name, std::span<const Attr> attrs);
  std::string buffer_;
};

}  // namespace xml
