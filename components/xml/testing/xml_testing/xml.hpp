#pragma once
// XML for tests: a compact fixture notation and a comparison that ignores attribute order.
//
// Notation (one line per fixture instead of a long raw string):
//   element       a:p            a qualified name
//   attributes    a:off{x=0,y=0} values run to "," or "}"; quote them ("a,b") to hold those
//   text          a:t"hello"     after the name and attributes; \" and \\ escape inside
//   one child     p:sp/p:spPr    "/" goes one level down
//   several       a:p/(a:r/a:t"x",a:br,a:r)
// The result has no declaration and declares no namespace; `part()` adds the declaration line and,
// on the root, a declaration for every known prefix the fixture uses (a, p, r, c, mc, p14, a14).
//
// `xml_equal(actual, expected)` compares two documents as trees: element names as written,
// attributes as a set of (name, value), text with adjacent pieces joined, comments and processing
// instructions ignored; the declaration must be present in both or in neither. On a mismatch it
// shows both trees in a canonical indented form.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/out.hpp"
#include "xml/pull_reader.hpp"

namespace xml_testing {

namespace detail {

inline constexpr std::pair<std::string_view, std::string_view> kNamespaces[] = {
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"p", "http://schemas.openxmlformats.org/presentationml/2006/main"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"c", "http://schemas.openxmlformats.org/drawingml/2006/chart"},
    {"mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {"p14", "http://schemas.microsoft.com/office/powerpoint/2010/main"},
    {"a14", "http://schemas.microsoft.com/office/drawing/2010/main"},
};

class Notation {
 public:
  explicit Notation(std::string_view s) : s_(s) {}

  std::string document(std::set<std::string>& prefixes) {
    std::string out;
    element(out, prefixes);
    if (i_ != s_.size()) ADD_FAILURE() << "fixture notation: unexpected '" << s_.substr(i_) << "' in " << s_;
    return out;
  }

 private:
  bool at(char c) const { return i_ < s_.size() && s_[i_] == c; }

  std::string name() {
    std::size_t begin = i_;
    while (i_ < s_.size() && std::string_view("{}()/,\"=").find(s_[i_]) == std::string_view::npos) ++i_;
    return std::string(s_.substr(begin, i_ - begin));
  }

  std::string quoted() {
    std::string out;
    ++i_;  // opening quote
    while (i_ < s_.size() && s_[i_] != '"') {
      if (s_[i_] == '\\' && i_ + 1 < s_.size()) ++i_;
      out.push_back(s_[i_++]);
    }
    if (at('"')) ++i_;
    else ADD_FAILURE() << "fixture notation: unterminated quote in " << s_;
    return out;
  }

  std::string value() {
    if (at('"')) return quoted();
    std::size_t begin = i_;
    while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}') ++i_;
    return std::string(s_.substr(begin, i_ - begin));
  }

  static void note_prefix(std::string_view qname, std::set<std::string>& prefixes) {
    auto colon = qname.rfind(':');
    if (colon != std::string_view::npos && !qname.starts_with("xmlns")) prefixes.emplace(qname.substr(0, colon));
  }

  void element(std::string& out, std::set<std::string>& prefixes) {
    std::string tag = name();
    if (tag.empty()) {
      ADD_FAILURE() << "fixture notation: missing element name at " << i_ << " in " << s_;
      return;
    }
    note_prefix(tag, prefixes);
    std::vector<std::pair<std::string, std::string>> attrs;
    if (at('{')) {
      ++i_;
      while (i_ < s_.size() && !at('}')) {
        std::string key = name();
        note_prefix(key, prefixes);
        if (at('=')) ++i_;
        attrs.emplace_back(std::move(key), value());
        if (at(',')) ++i_;
      }
      if (at('}')) ++i_;
    }
    std::string text;
    bool has_text = at('"');
    if (has_text) text = quoted();
    std::vector<xml::Attr> views(attrs.begin(), attrs.end());
    out += "<" + xml::XmlOut::el(tag, views);
    std::string children;
    if (at('/')) {
      ++i_;
      if (at('(')) {
        ++i_;
        for (;;) {
          element(children, prefixes);
          if (at(',')) {
            ++i_;
            continue;
          }
          break;
        }
        if (at(')')) ++i_;
        else ADD_FAILURE() << "fixture notation: missing ')' in " << s_;
      } else {
        element(children, prefixes);
      }
    }
    if (!has_text && children.empty()) {
      out += "/>";
      return;
    }
    out += ">";
    xml::append_text_value(out, text);
    out += children + "</" + tag + ">";
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

struct CanonicalEl {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attrs;
  std::vector<std::string> lines;  // children already rendered, one per line
};

}  // namespace detail

// The fixture as XML text.
inline std::string cxml(std::string_view notation) {
  std::set<std::string> prefixes;
  return detail::Notation(notation).document(prefixes);
}

// The fixture as a part: the declaration line, and on the root a namespace declaration for each
// known prefix it uses.
inline std::string part(std::string_view notation) {
  std::set<std::string> prefixes;
  std::string body = detail::Notation(notation).document(prefixes);
  std::string decls;
  for (const auto& [prefix, uri] : detail::kNamespaces)
    if (prefixes.contains(std::string(prefix)))
      decls += " xmlns:" + std::string(prefix) + "=\"" + std::string(uri) + "\"";
  std::size_t name_end = body.find_first_of(" />", 1);
  return std::string(xml::kDeclaration) + body.substr(0, name_end) + decls + body.substr(name_end);
}

// The document as an indented canonical text (attributes sorted), or "error: …".
inline std::string canonical(std::string_view document) {
  using xml::EventKind;
  xml::PullReader reader(document);
  std::vector<detail::CanonicalEl> open;
  std::vector<std::string> top;
  std::string text;
  bool declaration = false;
  auto flush_text = [&] {
    if (!text.empty() && !open.empty()) open.back().lines.push_back("  \"" + text + "\"");
    text.clear();
  };
  auto close = [&] {
    detail::CanonicalEl el = std::move(open.back());
    open.pop_back();
    std::sort(el.attrs.begin(), el.attrs.end());
    std::string head = "<" + el.name;
    for (const auto& [k, v] : el.attrs) head += " " + k + "=\"" + v + "\"";
    head += ">";
    std::vector<std::string>& into = open.empty() ? top : open.back().lines;
    into.push_back(head);
    for (const std::string& line : el.lines) into.push_back("  " + line);
  };
  for (;;) {
    auto ev = reader.next();
    if (!ev) return "error: " + ev.error().text();
    if (ev->kind == EventKind::End) break;
    if (xml::is_character_data(ev->kind)) {
      xml::append_text(text, *ev);
      continue;
    }
    if (ev->kind == EventKind::Declaration) declaration = true;
    if (ev->kind != EventKind::StartTag && ev->kind != EventKind::EmptyTag && ev->kind != EventKind::EndTag) continue;
    flush_text();
    if (ev->kind == EventKind::EndTag) {
      close();
      continue;
    }
    detail::CanonicalEl el{std::string(ev->name), {}, {}};
    for (const auto& a : ev->attributes) el.attrs.emplace_back(std::string(a.qname), a.value().value_or("(malformed)"));
    open.push_back(std::move(el));
    if (ev->kind == EventKind::EmptyTag) close();
  }
  std::string out = declaration ? "<?xml?>\n" : "";
  for (const std::string& line : top) out += line + "\n";
  return out;
}

inline ::testing::AssertionResult xml_equal(std::string_view actual, std::string_view expected) {
  std::string a = canonical(actual), e = canonical(expected);
  if (a == e) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "XML differs\nactual:\n" << a << "expected:\n" << e;
}

}  // namespace xml_testing
