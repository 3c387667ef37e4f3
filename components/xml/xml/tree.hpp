#pragma once
// The element tree every part reader works on: namespace-blind (names are matched by their local
// part, prefixes are never compared), attribute values as plain normalised text, text kept only
// inside elements. Built by `parse` from the pull reader's events; tolerant of what the tokenizer
// leaves to its caller (unknown entities, malformed attributes, content after the root).
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/box.hpp"
#include "xml/error.hpp"
#include "xml/pull_reader.hpp"

namespace xml {

struct Node;

struct El {
  std::string name;                                        // local name: after the last ":" of the qualified name
  std::string prefix;                                      // before the last ":"; empty without one
  std::vector<std::pair<std::string, std::string>> attrs;  // (local name, value) in document order
  std::vector<Node> children;

  // The value of the first attribute with that local name (case-sensitive).
  std::optional<std::string_view> attr(std::string_view local) const;
  std::optional<std::string_view> val() const { return attr("val"); }
  // The first direct child element with that local name.
  const El* child(std::string_view local) const;
  El* child(std::string_view local);
  // The direct child elements in document order.
  std::vector<const El*> elements() const;
  // The first descendant with that local name, depth first in document order (not the element itself).
  const El* find(std::string_view local) const;
  // The direct text children concatenated.
  std::string text() const;
  // "prefix:name", or the name alone without a prefix.
  std::string qname() const;
  // Appends text, joining it to a text child that ends the children.
  void append_text(std::string_view text);

  bool operator==(const El&) const = default;
};

// A child of an element: an element or a piece of text. Two text pieces are never adjacent.
struct Node {
  std::variant<base::Box<El>, std::string> value;

  static Node element(El el) { return Node{base::Box<El>(std::move(el))}; }
  static Node text(std::string text) { return Node{std::move(text)}; }
  const El* as_element() const {
    auto* el = std::get_if<base::Box<El>>(&value);
    return el ? &el->get() : nullptr;
  }
  El* as_element() {
    auto* el = std::get_if<base::Box<El>>(&value);
    return el ? &el->get() : nullptr;
  }
  const std::string* as_text() const { return std::get_if<std::string>(&value); }
  bool operator==(const Node&) const = default;
};

// Parses a whole part into its root element: the first top-level element completed. `part` names
// the part in messages. Fails with the XML error for a fault of the syntax, and with the malformed
// error "no root element" when no top-level element was completed.
std::expected<El, Error> parse(std::string_view bytes, std::string_view part);
// The same, counting into `dropped` the references in character data that contribute no text (an
// entity nobody defined, such as "&lol9;", or a reference to a character XML forbids), so that a
// reader can say that text was lost.
std::expected<El, Error> parse(std::string_view bytes, std::string_view part, std::size_t& dropped);

// How much of a part the tree holds, so that a small file cannot make it grow without bound: past
// `max_elements` elements (the root counts) every further element is read and passed over with all
// it holds, text included; an element holds at most `max_element_text` bytes of text and the tree
// at most `max_text`, each cut at a character's boundary (text of white space alone, the layout of
// the part, counts for the tree never, and for its element only before the element's first child).
// What is not held is counted, so that a reader can say what was lost.
struct ParseLimits {
  std::size_t max_elements = std::numeric_limits<std::size_t>::max();
  std::size_t max_element_text = std::numeric_limits<std::size_t>::max();
  std::size_t max_text = std::numeric_limits<std::size_t>::max();
};
struct ParseCounts {
  std::size_t dropped_references = 0;  // as `dropped` above
  std::size_t passed_over = 0;         // elements past the limit, those inside them included
  std::size_t cut_elements = 0;        // elements whose text was cut at `max_element_text`
  std::size_t text_past_limit = 0;     // bytes of text past `max_text`
};
std::expected<El, Error> parse(std::string_view bytes, std::string_view part, const ParseLimits& limits,
                               ParseCounts& counts);

// The normalised value of the first attribute of a tag whose local name is `local`; none when
// there is none or its value cannot be normalised (an unknown entity, a malformed attribute).
std::optional<std::string> attr_local(const Event& tag, std::string_view local);

}  // namespace xml
