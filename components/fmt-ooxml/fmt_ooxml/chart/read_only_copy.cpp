#include "fmt_ooxml/chart/read_only_copy.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "base/utf8.hpp"
#include "xml/pull_reader.hpp"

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

// The flags of a set of data labels (c:dLbls) or of one point's label (c:dLbl), in schema order.
// A file may leave them out, and what a missing one means depends on the program reading it; the
// program that wrote the chart showed nothing for it. The copy writes each missing flag as "0"
// where the schema puts it, so the chart shows the same labels wherever it is opened.
constexpr std::array<std::string_view, 6> kLabelFlags{"showLegendKey", "showVal",     "showCatName",
                                                      "showSerName",   "showPercent", "showBubbleSize"};
constexpr std::array<std::string_view, 4> kAfterLabelFlags{"separator", "showLeaderLines", "leaderLines", "extLst"};

struct OpenLabels {
  std::size_t depth = 0;  // open elements with the label element itself
  std::string prefix;     // the label element's, for the flags written
  std::size_t next = 0;   // the first flag not yet passed
  bool deleted = false;   // a c:delete child: the labels are off, nothing is added
};

// Writes the missing flags before position `upto` of kLabelFlags.
void missing_flags(std::string& out, OpenLabels& labels, std::size_t upto) {
  for (; labels.next < upto; ++labels.next) {
    if (labels.deleted) continue;
    out += '<';
    if (!labels.prefix.empty()) out += labels.prefix + ":";
    out += kLabelFlags[labels.next];
    out += " val=\"0\"/>";
  }
}

}  // namespace

ReadOnlyCopy read_only_copy(std::string_view bytes) {
  xml::PullReader reader(bytes);
  ReadOnlyCopy copy;
  std::string out;
  std::set<std::string, std::less<>> prefixes;
  bool root_seen = false;
  bool completed_labels = false;
  bool stray_text = false;
  std::vector<OpenLabels> labels;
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
    if (tag || ev->kind == xml::EventKind::EndTag) {
      // Label flags go in before the child that follows them, or before the label element ends.
      const std::size_t parent = ev->kind == xml::EventKind::StartTag ? reader.depth() - 1 : reader.depth();
      if (!labels.empty() && tag && parent == labels.back().depth) {
        OpenLabels& open = labels.back();
        const std::string_view local = ev->local_name();
        auto flag = std::ranges::find(kLabelFlags, local);
        const std::size_t before = open.next;
        if (local == "delete") open.deleted = true;
        if (flag != kLabelFlags.end())
          missing_flags(out, open,
                        std::max<std::size_t>(open.next, static_cast<std::size_t>(flag - kLabelFlags.begin())));
        else if (std::ranges::find(kAfterLabelFlags, local) != kAfterLabelFlags.end())
          missing_flags(out, open, kLabelFlags.size());
        if (flag != kLabelFlags.end())
          open.next = std::max(open.next, static_cast<std::size_t>(flag - kLabelFlags.begin()) + 1);
        completed_labels = completed_labels || (open.next != before && !open.deleted);
      } else if (!labels.empty() && ev->kind == xml::EventKind::EndTag && reader.depth() + 1 == labels.back().depth) {
        const std::size_t before = labels.back().next;
        missing_flags(out, labels.back(), kLabelFlags.size());
        completed_labels = completed_labels || (labels.back().next != before && !labels.back().deleted);
        labels.pop_back();
      }
      if (ev->kind == xml::EventKind::StartTag && (ev->local_name() == "dLbls" || ev->local_name() == "dLbl"))
        labels.push_back({reader.depth(), std::string(ev->prefix()), 0, false});
    }
    // Text outside the root means nothing to a reader (a second byte-order mark, say): it goes,
    // and white space stays.
    if (xml::is_character_data(ev->kind) && reader.depth() == 0) {
      std::string_view text = bytes.substr(ev->range.begin, ev->range.size());
      if (text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        stray_text = true;
        continue;
      }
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
  copy.xml = base::utf8::repaired(
      copy.dropped_elements || copy.dropped_relationship_refs || completed_labels || stray_text ? std::move(out)
                                                                                                : std::string(bytes));
  return copy;
}

}  // namespace fmt_ooxml::chart
