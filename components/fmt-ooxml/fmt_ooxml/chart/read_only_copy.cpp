#include "fmt_ooxml/chart/read_only_copy.hpp"

#include <algorithm>
#include <set>

#include "base/utf8.hpp"
#include "fmt_ooxml/xml/pull_reader.hpp"

namespace fmt_ooxml::chart {

namespace {

constexpr std::string_view kRelationshipNamespaces[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "http://purl.oclc.org/ooxml/officeDocument/relationships"};

bool dropped_element(std::string_view local) { return local == "userShapes" || local == "externalData"; }

// The prefixes a start tag binds to the relationships namespace.
std::set<std::string, std::less<>> relationship_prefixes(const xml::Event& tag) {
  std::set<std::string, std::less<>> prefixes;
  for (const xml::Attribute& a : tag.attributes) {
    if (xml::prefix_part(a.qname) != "xmlns") continue;
    auto value = a.value();
    if (value && std::ranges::find(kRelationshipNamespaces, *value) != std::end(kRelationshipNamespaces))
      prefixes.emplace(xml::local_part(a.qname));
  }
  return prefixes;
}

// The tag's bytes without the attributes whose prefix is one of `prefixes` (and the white space
// before each); false when none was there.
bool copy_tag(std::string& out, std::string_view input, const xml::Event& tag,
              const std::set<std::string, std::less<>>& prefixes) {
  std::size_t pos = tag.range.begin;
  bool dropped = false;
  for (const xml::Attribute& a : tag.attributes) {
    if (!prefixes.contains(xml::prefix_part(a.qname))) continue;
    std::string_view before = input.substr(pos, a.range.begin - pos);
    while (!before.empty() &&
           (before.back() == ' ' || before.back() == '\t' || before.back() == '\n' || before.back() == '\r'))
      before.remove_suffix(1);
    out += before;
    pos = a.range.end;
    dropped = true;
  }
  out += input.substr(pos, tag.range.end - pos);
  return dropped;
}

}  // namespace

ReadOnlyCopy read_only_copy(std::string_view bytes) {
  xml::PullReader reader(bytes);
  ReadOnlyCopy copy;
  std::string out;
  std::set<std::string, std::less<>> prefixes;
  bool root_seen = false;
  std::size_t skipping = 0;
  for (;;) {
    auto ev = reader.next();
    if (!ev) return ReadOnlyCopy{base::utf8::repaired(std::string(bytes)), false, false};
    if (ev->kind == xml::EventKind::End) break;
    bool tag = ev->kind == xml::EventKind::StartTag || ev->kind == xml::EventKind::EmptyTag;
    if (skipping > 0) {
      if (ev->kind == xml::EventKind::StartTag) ++skipping;
      else if (ev->kind == xml::EventKind::EndTag) --skipping;
      continue;
    }
    if (tag && dropped_element(ev->local_name())) {
      copy.dropped_elements = true;
      if (ev->kind == xml::EventKind::StartTag) skipping = 1;
      continue;
    }
    if (tag && !root_seen) {
      root_seen = true;
      prefixes = relationship_prefixes(*ev);
    }
    if (tag && !prefixes.empty()) {
      if (copy_tag(out, bytes, *ev, prefixes)) copy.dropped_relationship_refs = true;
    } else {
      out += bytes.substr(ev->range.begin, ev->range.size());
    }
  }
  copy.xml = base::utf8::repaired(copy.dropped_elements || copy.dropped_relationship_refs ? std::move(out)
                                                                                          : std::string(bytes));
  return copy;
}

}  // namespace fmt_ooxml::chart
