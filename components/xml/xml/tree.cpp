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
  PullReader reader(bytes);
  // Every element is built where it stays: the root here, any other in the box its parent's
  // children hold, which keeps its address while those children grow. `open` points at the open
  // elements, innermost last.
  El root;
  bool root_started = false;
  bool root_done = false;
  El later;  // a later top-level element: read and dropped
  std::vector<El*> open;
  std::string text;
  for (;;) {
    auto event = reader.next();
    if (!event) return std::unexpected(Error{Error::Syntax{std::string(part), event.error()}});
    const Event& ev = *event;
    switch (ev.kind) {
      case EventKind::StartTag:
      case EventKind::EmptyTag: {
        El* el = nullptr;
        if (!open.empty()) {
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
        if (ev.kind == EventKind::StartTag) open.push_back(el);
        else if (el == &root) root_done = true;
        break;
      }
      case EventKind::EndTag:
        if (open.empty()) break;
        if (open.back() == &root) root_done = true;
        open.pop_back();
        break;
      case EventKind::Text:
      case EventKind::CData:
      case EventKind::Reference:
        if (!open.empty()) {
          text.clear();
          append_text(text, ev);
          if (!text.empty()) open.back()->append_text(text);
          else if (ev.kind == EventKind::Reference) ++dropped;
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
