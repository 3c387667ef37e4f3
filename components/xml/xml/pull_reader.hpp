#pragma once
// The XML pull reader: the project's own tokenizer over UTF-8 bytes held in memory. It hands out one
// event at a time (tags with their attributes, character data, CDATA, references, comments, the
// declaration, processing instructions, the document type, the end of input), each with the byte
// range it covers in the input, so a reader can copy a piece of the source verbatim.
//
// What it checks: the input is UTF-8 (a byte-order mark at the start is skipped); every end tag
// names the innermost open element; no end tag comes without an open element; every "&" in
// character data starts a complete reference ending in ";"; markup is terminated; elements nest at
// most `max_depth` deep. What it leaves to the caller: unknown entities (reported as references the
// caller may drop), attributes that are malformed in themselves (reported with `well_formed` false,
// the tag is kept), content after the root element, elements still open at the end of input
// (`depth()` tells how many). A document type declaration is skipped whole and never interpreted:
// no entity is ever defined or expanded, so only the five predefined entities and character
// references carry text.
//
// Usage:
//   xml::PullReader reader(bytes);
//   for (;;) {
//     auto event = reader.next();            // std::expected<Event, ReadError>
//     if (!event) return fail(event.error().text());
//     if (event->kind == xml::EventKind::End) break;
//     if (event->kind == xml::EventKind::StartTag && event->local_name() == "href") ...
//     if (xml::is_character_data(event->kind)) xml::append_text(text, *event);
//   }
// Every view in an event points into the input, which must outlive the events; the attribute list
// of a tag is valid until the next call of `next()`.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xml/read_error.hpp"

namespace xml {

// A half-open range [begin, end) of byte offsets into the reader's input.
struct Range {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t size() const { return end - begin; }
  bool operator==(const Range&) const = default;
};

enum class EventKind : unsigned char {
  StartTag,               // <name attrs>: `name`, `attributes`
  EmptyTag,               // <name attrs/>: no EndTag follows
  EndTag,                 // </name>: `name`
  Text,                   // character data up to the next markup or reference, as in the source
  CData,                  // <![CDATA[…]]>: `text` is the content
  Reference,              // &amp; &#65; &#x41; &nbsp;: `name` is what stands between "&" and ";"
  Comment,                // <!--…-->: `text` is the content, never checked
  Declaration,            // <?xml …?>: `text` is what follows the target
  ProcessingInstruction,  // <?target data?>: `name` is the target, `text` the data
  DocType,                // <!DOCTYPE …>, internal subset included
  End,                    // end of input; `range` is empty at the input's size; repeated on every call
};

// Character data, CDATA and references: the events that carry element content.
constexpr bool is_character_data(EventKind kind) {
  return kind == EventKind::Text || kind == EventKind::CData || kind == EventKind::Reference;
}

struct Attribute {
  std::string_view qname;      // the name as written ("r:id", "xmlns:a", "val")
  std::string_view raw_value;  // the text between the quotes, undecoded
  Range range;                 // from the name's first byte to the closing quote
  bool well_formed = true;     // false for a name without "=" and a quoted value, a value holding
                               // "<", or junk in the tag; such an attribute is to be dropped

  // The name after its last ":" ("id" for "r:id", "xmlns" for "xmlns").
  std::string_view local_name() const;
  // The value as XML normalises an attribute of undeclared type: tab, line feed and carriage
  // return become a space (a CR LF pair one space), character references and the five predefined
  // entities become their characters (a reference to a character XML forbids gives nothing). None
  // when the attribute is not well formed, or its value holds any other entity reference or an
  // incomplete reference.
  std::optional<std::string> value() const;
};

struct Event {
  EventKind kind = EventKind::End;
  Range range;                            // the bytes of the whole event in the input
  std::string_view name;                  // see EventKind
  std::string_view text;                  // see EventKind
  std::span<const Attribute> attributes;  // StartTag and EmptyTag, in document order

  // The tag name after its last ":".
  std::string_view local_name() const;
  // The prefix before the last ":" of the tag name; empty when it has none.
  std::string_view prefix() const;
  // The first attribute whose local name is `local` (case-sensitive), well formed or not.
  const Attribute* attribute(std::string_view local) const;
};

struct ReaderOptions {
  std::size_t max_depth = 256;  // open elements at once; one more fails the read
};

class PullReader {
 public:
  explicit PullReader(std::string_view input, ReaderOptions options = {});

  // The next event. After the end of input every call gives End again; after an error every call
  // gives the same error again.
  std::expected<Event, ReadError> next();

  // Elements open after the last event.
  std::size_t depth() const { return open_.size(); }
  std::string_view input() const { return input_; }

 private:
  std::expected<Event, ReadError> fail(std::size_t offset, std::string description);
  std::expected<Event, ReadError> read_markup();
  std::expected<Event, ReadError> read_tag();
  std::expected<Event, ReadError> read_end_tag();
  std::expected<Event, ReadError> read_reference();
  std::expected<Event, ReadError> read_text();
  std::expected<Event, ReadError> read_delimited(EventKind kind, std::size_t skip, std::string_view close,
                                                 std::string_view what);
  std::expected<Event, ReadError> read_processing_instruction();
  std::expected<Event, ReadError> read_doctype();

  std::string_view input_;
  ReaderOptions options_;
  std::size_t pos_ = 0;
  std::vector<std::string_view> open_;
  std::vector<Attribute> attributes_;
  std::optional<ReadError> error_;
  bool checked_utf8_ = false;
};

// Appends the content that a Text, CData or Reference event contributes to its element: line ends
// of character data and CDATA normalised (CR LF and a lone CR become LF), a reference replaced by
// its character (an unknown entity or a reference to a forbidden character contributes nothing).
// Other events contribute nothing.
void append_text(std::string& out, const Event& event);

// The character that a reference names ("amp", "#65", "#x41"); none for any other entity, a
// malformed number or a character that XML forbids.
std::optional<char32_t> reference_char(std::string_view name);

// Whether XML 1.0 allows the character: tab, line feed, carriage return, U+0020 to U+D7FF,
// U+E000 to U+FFFD and U+10000 to U+10FFFF.
constexpr bool is_xml_char(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The part of a qualified name after its last ":", and the part before it (empty without ":").
std::string_view local_part(std::string_view qname);
std::string_view prefix_part(std::string_view qname);

}  // namespace xml
