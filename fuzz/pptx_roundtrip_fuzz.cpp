// Real decks damaged at the XML level, then opened, saved and opened again. The input is not a
// file but a list of edits to one of the decks that fuzz/corpus/pptx holds (those written by other
// programs): its first byte picks the deck, then every four bytes are one edit of one XML part —
// an attribute dropped or given a value out of range, an element dropped or written twice. The
// damaged package must open, or be refused, without a crash or a sanitizer report; what opens must
// save; and what was saved must open again as the same presentation.
//   The decks are read from the source tree's fuzz/corpus/pptx, whose place the build compiles in
//   (so that the target runs from any working folder), or from the folder PPTX_ROUNDTRIP_DECKS
//   names.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/write/write_pptx.hpp"
#include "json/json.hpp"

namespace {

struct Deck {
  std::string name;
  fmt_ooxml::package::Package package;
  std::vector<std::size_t> xml_parts;  // indexes into the package's parts
};

std::vector<Deck> load_decks() {
  const char* env = std::getenv("PPTX_ROUNDTRIP_DECKS");
  const std::filesystem::path folder = env ? env : PPTX_ROUNDTRIP_CORPUS;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".pptx") files.push_back(entry.path());
  std::ranges::sort(files);
  std::vector<Deck> decks;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto package = fmt_ooxml::package::Package::open(bytes.str());
    if (!package) continue;
    Deck deck{file.filename().string(), std::move(*package), {}};
    const auto& parts = deck.package.parts();
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (parts[i].second.content_type.ends_with("xml")) deck.xml_parts.push_back(i);
    if (!deck.xml_parts.empty()) decks.push_back(std::move(deck));
  }
  if (decks.empty()) {
    std::fprintf(stderr, "pptx_roundtrip_fuzz: no decks in %s\n", folder.c_str());
    std::abort();
  }
  return decks;
}

const std::vector<Deck>& decks() {
  static const std::vector<Deck> all = load_decks();
  return all;
}

// Values that readers must survive where a number, a measure or a choice is expected.
constexpr std::array<std::string_view, 12> odd_values{
    "-1", "0", "2147483648", "-2147483649", "99999999999999999999", "1e309", "-0", "", "x", "NaN", "50%", "-9e18"};

// The start tags of the text: where each begins, and whether it closes itself.
struct Tag {
  std::size_t begin, end;  // '<' and one past '>'
  bool empty;
};

std::vector<Tag> start_tags(std::string_view xml) {
  std::vector<Tag> tags;
  for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    if (at + 1 >= xml.size() || xml[at + 1] == '/' || xml[at + 1] == '?' || xml[at + 1] == '!') continue;
    const std::size_t close = xml.find('>', at);
    if (close == std::string_view::npos) break;
    tags.push_back({at, close + 1, xml[close - 1] == '/'});
  }
  return tags;
}

// The attributes of a start tag, as [begin, end) of ` name="value"` and of the value alone.
struct Attr {
  std::size_t begin, end, value_begin, value_end;
};

std::vector<Attr> attributes(std::string_view xml, const Tag& tag) {
  std::vector<Attr> out;
  std::size_t at = tag.begin + 1;
  while (at < tag.end && xml[at] != ' ' && xml[at] != '\t' && xml[at] != '\n' && xml[at] != '\r') ++at;
  while (at < tag.end) {
    const std::size_t eq = xml.find('=', at);
    if (eq == std::string_view::npos || eq >= tag.end || eq + 1 >= tag.end) break;
    const char quote = xml[eq + 1];
    if (quote != '"' && quote != '\'') break;
    const std::size_t value_end = xml.find(quote, eq + 2);
    if (value_end == std::string_view::npos || value_end >= tag.end) break;
    out.push_back({at, value_end + 1, eq + 2, value_end});
    at = value_end + 1;
  }
  return out;
}

// One past the end of the element that the start tag opens: its matching end tag, counting the
// elements of the same name inside it.
std::size_t element_end(std::string_view xml, const Tag& tag) {
  if (tag.empty) return tag.end;
  std::size_t name_end = tag.begin + 1;
  while (name_end < tag.end && xml[name_end] != ' ' && xml[name_end] != '>' && xml[name_end] != '/' &&
         xml[name_end] != '\t' && xml[name_end] != '\n' && xml[name_end] != '\r')
    ++name_end;
  const std::string name(xml.substr(tag.begin + 1, name_end - tag.begin - 1));
  int depth = 1;
  for (std::size_t at = xml.find('<', tag.end); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    const bool closing = at + 1 < xml.size() && xml[at + 1] == '/';
    const std::size_t from = at + (closing ? 2 : 1);
    if (xml.compare(from, name.size(), name) != 0) continue;
    const char next = from + name.size() < xml.size() ? xml[from + name.size()] : '>';
    if (next != '>' && next != ' ' && next != '/' && next != '\t' && next != '\n' && next != '\r') continue;
    const std::size_t close = xml.find('>', at);
    if (close == std::string_view::npos) return xml.size();
    if (closing) {
      if (--depth == 0) return close + 1;
    } else if (xml[close - 1] != '/') {
      ++depth;
    }
  }
  return xml.size();
}

// Applies one edit: `what` picks the kind and the odd value, `where` the tag and the attribute.
void edit(std::string& xml, std::uint8_t what, std::uint16_t where) {
  const auto tags = start_tags(xml);
  if (tags.empty()) return;
  const Tag& tag = tags[where % tags.size()];
  switch (what % 4) {
    case 0:
    case 1: {
      const auto attrs = attributes(xml, tag);
      if (attrs.empty()) return;
      const Attr& attr = attrs[(where / tags.size() + what / 4) % attrs.size()];
      if (what % 4 == 0) xml.erase(attr.begin, attr.end - attr.begin);
      else xml.replace(attr.value_begin, attr.value_end - attr.value_begin, odd_values[(what / 4) % odd_values.size()]);
      return;
    }
    case 2:
      if (tag.begin == tags.front().begin) return;  // the root stays
      xml.erase(tag.begin, element_end(xml, tag) - tag.begin);
      return;
    default: {
      if (tag.begin == tags.front().begin) return;
      const std::size_t end = element_end(xml, tag);
      xml.insert(end, xml.substr(tag.begin, end - tag.begin));
      return;
    }
  }
}

[[noreturn]] void fault(const char* what, const Deck& deck, const std::string& detail) {
  std::fprintf(stderr, "pptx_roundtrip_fuzz: %s (%s)\n%s\n", what, deck.name.c_str(), detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto& all = decks();
  const Deck& deck = all[data[0] % all.size()];
  fmt_ooxml::package::Package package = deck.package;
  // At most 16 edits: more only cost time.
  for (std::size_t at = 1; at + 4 <= size && at < 1 + 16 * 4; at += 4) {
    const auto& [name, part] = deck.package.parts()[deck.xml_parts[data[at] % deck.xml_parts.size()]];
    std::string xml = package.part(name)->data;
    edit(xml, data[at + 1], static_cast<std::uint16_t>(data[at + 2] << 8 | data[at + 3]));
    package.insert_part(name, part.content_type, std::move(xml));
  }
  auto bytes = package.write();
  if (!bytes) return 0;

  auto first = fmt_pptx::read::read_with_context(*bytes);
  if (!first) return 0;
  auto saved = fmt_pptx::write::write_with_context(first->presentation, first->context);
  if (!saved) fault("what opened does not save", deck, saved.error().text());
  auto second = fmt_pptx::read::read_with_context(*saved);
  if (!second) fault("what was saved does not open", deck, second.error().text());
  if (!(second->presentation == first->presentation))
    fault("what was saved opens as another presentation", deck,
          " first:  " + json::to_text(first->presentation) + "\n second: " + json::to_text(second->presentation));
  return 0;
}
