/*
 * Cuts an XML string into events by looking at the byte under a cursor and handing over to one
 * read method per construct. next is the only entry: it repeats a stored error, checks the
 * encoding once, then sends "<" to read_markup, "&" to read_reference and the rest to read_text.
 * Each read method moves the cursor past what it consumed and returns views into the input. Start
 * tags push their name on a stack that end tags must match and pop. Decoding is left until a
 * caller asks for it, through Attribute::value or append_text.
 */
#include "xml/pull_reader.hpp"

#include <cctype>
#include <cstdint>

#include "base/utf8.hpp"

namespace xml {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Every byte from 0x80 up counts as a name byte, so a non-ASCII name stays in one piece without
// being decoded. Digits, "-" and "." can't begin a name.
bool is_name_start(char ch) {
  auto c = static_cast<unsigned char>(ch);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool is_name_char(char ch) {
  auto c = static_cast<unsigned char>(ch);
  return is_name_start(ch) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Returns i itself when no name begins there; callers compare the two to detect a missing name.
std::size_t name_end(std::string_view s, std::size_t i) {
  if (i >= s.size() || !is_name_start(s[i])) return i;
  ++i;
  while (i < s.size() && is_name_char(s[i])) ++i;
  return i;
}

// The length of the reference that starts with "&" at `i` ("&amp;" is 5), or 0 when no complete
// reference starts there.
std::size_t reference_length(std::string_view s, std::size_t i) {
  std::size_t j = i + 1;
  // For "&#x41;" at 0 the digits begin at 3, the scan stops on ";" at 5 and the result is 6. The
  // number's value isn't judged here; reference_char does that.
  if (j < s.size() && s[j] == '#') {
    ++j;
    bool hex = j < s.size() && s[j] == 'x';
    if (hex) ++j;
    std::size_t digits = j;
    while (j < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[j])) != 0 : (s[j] >= '0' && s[j] <= '9')))
      ++j;
    // "&#;" and "&#x;" have no digits and so are not references.
    if (j == digits) return 0;
  } else {
    std::size_t end = name_end(s, j);
    if (end == j) return 0;
    j = end;
  }
  if (j >= s.size() || s[j] != ';') return 0;
  return j + 1 - i;
}

// The offset of the first byte that does not begin well-formed UTF-8, or npos.
std::size_t first_invalid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the sequence length; a stray continuation byte gives 0. Checking one
    // character at a time makes the returned offset that of the character's first byte. The bounds
    // test comes first because substr would quietly shorten a sequence cut off by the end.
    std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size() || !base::utf8::is_valid(s.substr(i, len))) return i;
    i += len;
  }
  return std::string_view::npos;
}

// Turns "a\r\nb\rc" into "a\nb\nc": each CR yields a line feed, and an LF right after it is
// swallowed.
void append_normalised_line_ends(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
}

}  // namespace

std::string_view local_part(std::string_view qname) {
  auto colon = qname.rfind(':');
  return colon == std::string_view::npos ? qname : qname.substr(colon + 1);
}

// Splits at the last colon, as local_part does: "a:b:c" has prefix "a:b" and local part "c".
std::string_view prefix_part(std::string_view qname) {
  auto colon = qname.rfind(':');
  return colon == std::string_view::npos ? std::string_view{} : qname.substr(0, colon);
}

std::optional<char32_t> reference_char(std::string_view name) {
  if (name == "amp") return U'&';
  if (name == "lt") return U'<';
  if (name == "gt") return U'>';
  if (name == "quot") return U'"';
  if (name == "apos") return U'\'';
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  bool hex = name[1] == 'x';
  std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    unsigned d;
    if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
    else if (hex && c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
    value = value * (hex ? 16 : 10) + d;
    // Checked after every digit, so the value entering a step is at most 0x10FFFF and the largest
    // result, 0x10FFFFF, still fits in 32 bits.
    if (value > 0x10FFFF) return std::nullopt;  // also stops any overflow
  }
  char32_t c = value;
  if (!is_xml_char(c)) return std::nullopt;
  return c;
}

std::string_view Attribute::local_name() const { return local_part(qname); }

std::optional<std::string> Attribute::value() const {
  if (!well_formed) return std::nullopt;
  std::string out;
  out.reserve(raw_value.size());
  const std::string_view s = raw_value;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '&') {
      std::size_t len = reference_length(s, i);
      if (len == 0) return std::nullopt;
      // Drops the "&" and the ";": "&amp;" has length 5 and a name of 3 bytes. A nonzero length
      // guarantees at least one byte of name, so name[0] below exists.
      std::string_view name = s.substr(i + 1, len - 2);
      auto ch = reference_char(name);
      if (!ch && name[0] != '#') return std::nullopt;  // an entity nobody defined
      // Appended directly, past the white space branches below, so "&#10;" stays a line feed while
      // a literal one becomes a space.
      if (ch) base::utf8::append(out, *ch);
      // One less than the length, because the loop's own increment takes the last byte.
      i += len - 1;
    } else if (c == '\r') {
      out.push_back(' ');
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else if (c == '\t' || c == '\n') {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string_view Event::local_name() const { return local_part(name); }
std::string_view Event::prefix() const { return prefix_part(name); }

// Repeated names all stay in the list, so the earliest wins. The pointer leads into the reader's
// attribute list and goes stale with the next call of next.
const Attribute* Event::attribute(std::string_view local) const {
  for (const Attribute& a : attributes)
    if (a.local_name() == local) return &a;
  return nullptr;
}

void append_text(std::string& out, const Event& event) {
  switch (event.kind) {
    case EventKind::Text:
    // Text ends only at "<" or "&", so a CR directly followed by LF always lies within one event
    // and is never counted twice.
    case EventKind::CData: append_normalised_line_ends(out, event.text); break;
    case EventKind::Reference:
      // Not normalised: "&#13;" keeps its carriage return.
      if (auto c = reference_char(event.name)) base::utf8::append(out, *c);
      break;
    default: break;
  }
}

PullReader::PullReader(std::string_view input, ReaderOptions options) : input_(input), options_(options) {
  // The mark is stepped over, not cut off, so ranges and error offsets still count from the first
  // byte of the input.
  if (input_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

// Stores the error before returning it; from then on next answers with it and the cursor no longer
// matters.
std::expected<Event, ReadError> PullReader::fail(std::size_t offset, std::string description) {
  error_ = ReadError{offset, std::move(description)};
  return std::unexpected(*error_);
}

std::expected<Event, ReadError> PullReader::next() {
  if (error_) return std::unexpected(*error_);
  if (!checked_utf8_) {
    checked_utf8_ = true;
    // Scans the whole input on the first call, so bad bytes near the end fail the read before any
    // event is given out.
    std::size_t bad = first_invalid_utf8(input_);
    if (bad != std::string_view::npos) return fail(bad, "invalid UTF-8");
  }
  attributes_.clear();
  if (pos_ >= input_.size()) return Event{EventKind::End, {input_.size(), input_.size()}, {}, {}, {}};
  char c = input_[pos_];
  if (c == '<') return read_markup();
  if (c == '&') return read_reference();
  return read_text();
}

// Called with the cursor on a byte other than "<" and "&", so the event is never empty and the
// cursor always advances.
std::expected<Event, ReadError> PullReader::read_text() {
  std::size_t begin = pos_;
  while (pos_ < input_.size() && input_[pos_] != '<' && input_[pos_] != '&') ++pos_;
  return Event{EventKind::Text, {begin, pos_}, {}, input_.substr(begin, pos_ - begin), {}};
}

std::expected<Event, ReadError> PullReader::read_reference() {
  std::size_t len = reference_length(input_, pos_);
  if (len == 0) return fail(pos_, "'&' without a complete reference");
  std::size_t begin = pos_;
  pos_ += len;
  return Event{EventKind::Reference, {begin, pos_}, input_.substr(begin + 1, len - 2), {}, {}};
}

std::expected<Event, ReadError> PullReader::read_markup() {
  std::string_view rest = input_.substr(pos_);
  if (rest.starts_with("</")) return read_end_tag();
  if (rest.starts_with("<!--")) return read_delimited(EventKind::Comment, 4, "-->", "comment");
  if (rest.starts_with("<![CDATA[")) return read_delimited(EventKind::CData, 9, "]]>", "CDATA section");
  if (rest.starts_with("<!DOCTYPE")) return read_doctype();
  // Must stay below the three longer "<!" forms, which it would otherwise swallow.
  if (rest.starts_with("<!")) return fail(pos_, "unknown markup declaration");
  if (rest.starts_with("<?")) return read_processing_instruction();
  return read_tag();
}

std::expected<Event, ReadError> PullReader::read_delimited(EventKind kind, std::size_t skip, std::string_view close,
                                                           std::string_view what) {
  std::size_t begin = pos_;
  // The search begins after the opener, so the dashes of "<!-->" can't serve as its close. In
  // "<!--a-->" at 0 the skip is 4, the close is found at 5, the text is 1 byte and the cursor ends
  // at 8.
  std::size_t end = input_.find(close, begin + skip);
  if (end == std::string_view::npos) return fail(begin, "unterminated " + std::string(what));
  pos_ = end + close.size();
  return Event{kind, {begin, pos_}, {}, input_.substr(begin + skip, end - begin - skip), {}};
}

std::expected<Event, ReadError> PullReader::read_processing_instruction() {
  std::size_t begin = pos_;
  std::size_t name_begin = begin + 2;
  std::size_t name_stop = name_end(input_, name_begin);
  if (name_stop == name_begin) return fail(begin, "processing instruction without a target");
  // Searching from the end of the target keeps the white space loop below within the instruction.
  std::size_t end = input_.find("?>", name_stop);
  if (end == std::string_view::npos) return fail(begin, "unterminated processing instruction");
  std::string_view target = input_.substr(name_begin, name_stop - name_begin);
  std::size_t data = name_stop;
  while (data < end && is_space(input_[data])) ++data;
  pos_ = end + 2;
  // The whole target must match: "xml-stylesheet" is an ordinary instruction.
  EventKind kind = target == "xml" ? EventKind::Declaration : EventKind::ProcessingInstruction;
  return Event{kind, {begin, pos_}, target, input_.substr(data, end - data), {}};
}

std::expected<Event, ReadError> PullReader::read_doctype() {
  // Skipped whole: the internal subset's brackets, quoted literals and comments are stepped over so
  // that a ">" inside them does not end the declaration.
  std::size_t begin = pos_;
  std::size_t i = begin + 9;
  int brackets = 0;
  while (i < input_.size()) {
    char c = input_[i];
    if (c == '"' || c == '\'') {
      std::size_t close = input_.find(c, i + 1);
      if (close == std::string_view::npos) break;
      i = close + 1;
      continue;
    }
    // Matched at its "<", before the scan can reach an apostrophe inside the comment and take it
    // for an opening quote.
    if (input_.substr(i).starts_with("<!--")) {
      std::size_t close = input_.find("-->", i + 4);
      if (close == std::string_view::npos) break;
      i = close + 3;
      continue;
    }
    // In "<!DOCTYPE a [<!ENTITY b "c">]>" the "[" raises the count to 1, so the ">" of the entity
    // is passed over; "]" brings it back to 0 and the last ">" ends the event.
    if (c == '[') ++brackets;
    else if (c == ']' && brackets > 0) --brackets;
    else if (c == '>' && brackets == 0) {
      pos_ = i + 1;
      return Event{EventKind::DocType, {begin, pos_}, {}, input_.substr(begin + 9, i - begin - 9), {}};
    }
    ++i;
  }
  return fail(begin, "unterminated document type declaration");
}

std::expected<Event, ReadError> PullReader::read_end_tag() {
  std::size_t begin = pos_;
  std::size_t name_begin = begin + 2;
  std::size_t name_stop = name_end(input_, name_begin);
  if (name_stop == name_begin) return fail(begin, "end tag without a name");
  std::string_view name = input_.substr(name_begin, name_stop - name_begin);
  std::size_t i = name_stop;
  while (i < input_.size() && is_space(input_[i])) ++i;
  if (i >= input_.size() || input_[i] != '>') return fail(begin, "malformed end tag </" + std::string(name));
  if (open_.empty()) return fail(begin, "end tag </" + std::string(name) + "> without an open element");
  // Names are compared as written, prefix included; no namespace is resolved.
  if (open_.back() != name)
    return fail(begin, "end tag </" + std::string(name) + "> does not match <" + std::string(open_.back()) + ">");
  open_.pop_back();
  pos_ = i + 1;
  return Event{EventKind::EndTag, {begin, pos_}, name, {}, {}};
}

// Loops over the pieces between the name and the closing bracket, adding one attribute for each.
// Malformed pieces are kept in the list, but a stray "<", an unclosed quote or a missing end fails
// the read.
std::expected<Event, ReadError> PullReader::read_tag() {
  std::size_t begin = pos_;
  std::size_t name_begin = begin + 1;
  std::size_t name_stop = name_end(input_, name_begin);
  if (name_stop == name_begin) return fail(begin, "'<' not followed by a name");
  std::string_view name = input_.substr(name_begin, name_stop - name_begin);
  const std::string_view s = input_;
  std::size_t i = name_stop;
  for (;;) {
    while (i < s.size() && is_space(s[i])) ++i;
    if (i >= s.size()) return fail(begin, "unterminated tag <" + std::string(name));
    char c = s[i];
    // A "/" closes the tag only with ">" right behind it; any other is handled as junk below.
    if (c == '>' || (c == '/' && i + 1 < s.size() && s[i + 1] == '>')) break;
    if (c == '<') return fail(i, "'<' inside the tag <" + std::string(name));
    Attribute attr;
    std::size_t attr_begin = i;
    std::size_t attr_name_end = name_end(s, i);
    attr.qname = s.substr(i, attr_name_end - i);
    i = attr_name_end;
    std::size_t after_name = i;
    while (i < s.size() && is_space(s[i])) ++i;
    bool has_value = false;
    bool saw_equals = false;
    if (!attr.qname.empty() && i < s.size() && s[i] == '=') {
      saw_equals = true;
      ++i;
      while (i < s.size() && is_space(s[i])) ++i;
      if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
        std::size_t close = s.find(s[i], i + 1);
        if (close == std::string_view::npos) return fail(i, "unterminated attribute value in <" + std::string(name));
        attr.raw_value = s.substr(i + 1, close - i - 1);
        // A "<" inside quotes spoils just this attribute, since the closing quote still shows
        // where it ends.
        attr.well_formed = attr.raw_value.find('<') == std::string_view::npos;
        i = close + 1;
        has_value = true;
      }
    }
    if (!has_value) {
      // Junk or a value without quotes: step over it up to the next white space or the tag's end,
      // and report the piece as one malformed attribute.
      attr.well_formed = false;
      if (!attr.qname.empty() && !saw_equals) {
        // Going back leaves the white space out of the range: in "a b="c"" the first piece covers
        // only "a", and b is read normally next.
        i = after_name;  // a bare name: what follows is read as the next attribute
      } else {
        while (i < s.size() && !is_space(s[i]) && s[i] != '>' && s[i] != '<' &&
               !(s[i] == '/' && i + 1 < s.size() && s[i + 1] == '>')) {
          // Quoted stretches are jumped whole, so in "a=b"c d"" neither the space nor a ">"
          // between the quotes would end the piece.
          if (s[i] == '"' || s[i] == '\'') {
            std::size_t close = s.find(s[i], i + 1);
            if (close == std::string_view::npos) return fail(i, "unterminated quote in <" + std::string(name));
            i = close;
          }
          ++i;
        }
      }
      if (i == attr_begin) ++i;  // always make progress
    }
    attr.range = {attr_begin, i};
    attributes_.push_back(attr);
  }
  bool empty = s[i] == '/';
  pos_ = i + (empty ? 2 : 1);
  if (!empty) {
    // Tested before the push: with a limit of 256, the 257th open element fails. Empty tags are
    // never pushed and don't count.
    if (open_.size() >= options_.max_depth)
      return fail(begin, "elements nested deeper than " + std::to_string(options_.max_depth));
    open_.push_back(name);
  }
  // The span refers to attributes_, which the next call clears; a caller needing attributes for
  // longer must copy them.
  return Event{empty ? EventKind::EmptyTag : EventKind::StartTag, {begin, pos_}, name, {}, attributes_};
}

}  // namespace xml
