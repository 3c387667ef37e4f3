#include "xml/tree.hpp"

namespace xml {
namespace {

// Fills a new element from its tag, in place.
void fill(El& el, const Event& tag) {
  el.name = tag.local_name();
  el.prefix = tag.prefix();
  el.attrs.reserve(tag.attributes.size());
  for (const Attribute& a : tag.attributes)
    if (auto value = a.value()) el.attrs.emplace_back(std::string(a.local_name()), std::move(*value));
}

// The longest start of `text` within `room` bytes that ends at a character's boundary.
std::size_t fitting(std::string_view text, std::size_t room) {
  if (text.size() <= room) return text.size();
  while (room > 0 && (static_cast<unsigned char>(text[room]) & 0xC0) == 0x80) --room;
  return room;
}

bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::optional<std::string_view> El::attr(std::string_view local) const {
  for (const auto& [name, value] : attrs)
    if (name == local) return std::string_view(value);
  return std::nullopt;
}

const El* El::child(std::string_view local) const {
  for (const Node& node : children)
    if (const El* el = node.as_element(); el && el->name == local) return el;
  return nullptr;
}

El* El::child(std::string_view local) {
  for (Node& node : children)
    if (El* el = node.as_element(); el && el->name == local) return el;
  return nullptr;
}

std::vector<const El*> El::elements() const {
  std::vector<const El*> out;
  for (const Node& node : children)
    if (const El* el = node.as_element()) out.push_back(el);
  return out;
}

const El* El::find(std::string_view local) const {
  // Depth first without recursion: a stack of (element, next child index).
  std::vector<std::pair<const El*, std::size_t>> stack{{this, 0}};
  while (!stack.empty()) {
    auto& [el, index] = stack.back();
    if (index == el->children.size()) {
      stack.pop_back();
      continue;
    }
    const El* child = el->children[index++].as_element();
    if (!child) continue;
    if (child->name == local) return child;
    stack.emplace_back(child, 0);
  }
  return nullptr;
}

std::string El::text() const {
  std::string out;
  for (const Node& node : children)
    if (const std::string* t = node.as_text()) out += *t;
  return out;
}

std::string El::qname() const { return prefix.empty() ? name : prefix + ":" + name; }

void El::append_text(std::string_view text) {
  if (!children.empty())
    if (auto* last = std::get_if<std::string>(&children.back().value)) {
      *last += text;
      return;
    }
  children.push_back(Node::text(std::string(text)));
}

std::expected<El, Error> parse(std::string_view bytes, std::string_view part) {
  std::size_t dropped = 0;
  return parse(bytes, part, dropped);
}

std::expected<El, Error> parse(std::string_view bytes, std::string_view part, std::size_t& dropped) {
  ParseCounts counts;
  auto root = parse(bytes, part, ParseLimits{}, counts);
  dropped = counts.dropped_references;
  return root;
}

std::expected<El, Error> parse(std::string_view bytes, std::string_view part, const ParseLimits& limits,
                               ParseCounts& counts) {
  PullReader reader(bytes);
  // Every element is built where it stays: the root here, any other in the box its parent's
  // children hold, which keeps its address while those children grow. `open` points at the open
  // elements, innermost last.
  El root;
  bool root_started = false;
  bool root_done = false;
  El later;  // a later top-level element: read and dropped
  std::vector<El*> open;
  std::vector<std::size_t> open_text;  // the text each open element holds, in bytes
  std::vector<char> open_cut;          // whether its text was cut
  std::vector<char> open_parent;       // whether it has a child element yet
  std::size_t all_text = 0;            // the text the whole tree holds
  bool tree_cut = false;
  std::string text;
  std::size_t held = 0;
  std::size_t skipping = 0;  // the depth inside an element passed over; 0 while elements are held
  for (;;) {
    auto event = reader.next();
    if (!event) return std::unexpected(Error{Error::Syntax{std::string(part), event.error()}});
    const Event& ev = *event;
    if (skipping > 0 || (held >= limits.max_elements && !open.empty() &&
                         (ev.kind == EventKind::StartTag || ev.kind == EventKind::EmptyTag))) {
      // Past the limit: the pull reader still checks the syntax, the tree takes nothing.
      if (ev.kind == EventKind::StartTag) ++skipping, ++counts.passed_over;
      else if (ev.kind == EventKind::EmptyTag) ++counts.passed_over;
      else if (ev.kind == EventKind::EndTag) --skipping;
      if (ev.kind != EventKind::End) continue;
    }
    switch (ev.kind) {
      case EventKind::StartTag:
      case EventKind::EmptyTag: {
        El* el = nullptr;
        if (!open.empty()) {
          open_parent.back() = true;
          auto& children = open.back()->children;
          children.push_back(Node{base::Box<El>()});
          el = children.back().as_element();
        } else if (!root_started) {
          root_started = true;
          el = &root;
        } else {
          later = El{};
          el = &later;
        }
        fill(*el, ev);
        ++held;
        if (ev.kind == EventKind::StartTag)
          open.push_back(el), open_text.push_back(0), open_cut.push_back(false), open_parent.push_back(false);
        else if (el == &root) root_done = true;
        break;
      }
      case EventKind::EndTag:
        if (open.empty()) break;
        if (open.back() == &root) root_done = true;
        open.pop_back(), open_text.pop_back(), open_cut.pop_back(), open_parent.pop_back();
        break;
      case EventKind::Text:
      case EventKind::CData:
      case EventKind::Reference:
        if (!open.empty()) {
          text.clear();
          append_text(text, ev);
          if (!text.empty() && open_parent.back() && blank(text)) {
            open.back()->append_text(text);  // the layout between child elements counts for no limit
          } else if (!text.empty()) {
            // Once an element's text or the tree's was cut, nothing more joins it: the text kept
            // is always a whole start.
            const std::size_t element_room = open_cut.back() ? 0 : limits.max_element_text - open_text.back();
            // White space alone counts for the element only (the layout before its first child).
            const bool spaces = blank(text);
            const std::size_t tree_room = spaces     ? std::numeric_limits<std::size_t>::max()
                                          : tree_cut ? 0
                                                     : limits.max_text - all_text;
            const std::size_t kept = fitting(text, std::min(element_room, tree_room));
            if (kept < text.size()) {
              if (element_room <= tree_room) {
                if (!open_cut.back()) ++counts.cut_elements;
                open_cut.back() = true;
              } else {
                counts.text_past_limit += text.size() - kept;
                tree_cut = true;
              }
            }
            if (kept > 0) open.back()->append_text(std::string_view(text).substr(0, kept));
            open_text.back() += kept;
            if (!spaces) all_text += kept;
          } else if (ev.kind == EventKind::Reference) ++counts.dropped_references;
        }
        break;
      case EventKind::End:
        if (!root_done) return std::unexpected(Error{Error::NoRoot{std::string(part)}});
        return root;
      default: break;  // comments, processing instructions, the declaration, the document type
    }
  }
}

std::optional<std::string> attr_local(const Event& tag, std::string_view local) {
  const Attribute* a = tag.attribute(local);
  if (!a) return std::nullopt;
  return a->value();
}

}  // namespace xml
