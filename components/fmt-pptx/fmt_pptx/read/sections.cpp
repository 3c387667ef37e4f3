/*
 * Turns the section and custom show elements into model entries, translating the slide references
 * through the tables the caller filled while reading slides. References that lead to no known
 * slide are skipped and the rest of the entry is kept. Sections are gathered first and then
 * checked and repaired as one list. Custom shows are checked one by one against those already in
 * the presentation, so their order in the file decides which of two clashing shows stays.
 */
#include "fmt_pptx/read/sections.hpp"

#include <algorithm>
#include <set>

#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using model_prisk::NodeId;
using xml::El;

constexpr std::string_view kSectionsUri = "{521415D9-36F7-43E2-AB2F-B90AF26B5E84}";

// An extension with the right uri but no sectionLst does not end the search; a later one may still
// hold the list.
const El* section_list(const El& root) {
  const El* ext_lst = root.child("extLst");
  if (!ext_lst) return nullptr;
  for (const El* ext : ext_lst->elements())
    if (ext->name == "ext" && ext->attr("uri") == std::optional<std::string_view>(kSectionsUri))
      if (const El* list = ext->child("sectionLst")) return list;
  return nullptr;
}

// The white space a custom show's name is trimmed of, besides the ASCII blanks: NEL, NBSP, U+1680,
// U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
constexpr std::string_view kWideSpaces[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                            "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                                            "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool ascii_space(char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// Both lambdas give the byte length of one blank at their end of the text, 0 when there is none,
// and the loops cut until 0. For NBSP, space, "Intro" the first loop cuts 2 bytes, then 1, then
// stops. Whole sequences are compared, so no multi-byte character is cut in half.
std::string trimmed(std::string_view text) {
  auto at_start = [](std::string_view s) -> std::size_t {
    if (s.empty()) return 0;
    if (ascii_space(s.front())) return 1;
    for (auto sp : kWideSpaces)
      if (s.starts_with(sp)) return sp.size();
    return 0;
  };
  auto at_end = [](std::string_view s) -> std::size_t {
    if (s.empty()) return 0;
    if (ascii_space(s.back())) return 1;
    for (auto sp : kWideSpaces)
      if (s.ends_with(sp)) return sp.size();
    return 0;
  };
  while (auto n = at_start(text)) text.remove_prefix(n);
  while (auto n = at_end(text)) text.remove_suffix(n);
  return std::string(text);
}

// Only A to Z are folded, so "Demo" equals "DEMO" but accented letters must match exactly. Folding
// keeps the length, which makes the size check a valid early exit.
bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

void read_sections(const El& root, const SlidesByNumber& slides, model_prisk::presentation::Presentation& presentation,
                   warn::Warnings& warnings) {
  const El* list = section_list(root);
  if (!list) return;
  std::set<NodeId> placed;
  for (const El* section_el : list->elements()) {
    if (section_el->name != "section") continue;
    model_prisk::section::Section section;
    section.name = std::string(section_el->attr("name").value_or(""));
    if (const El* ids = section_el->child("sldIdLst"))
      for (const El* sld : ids->elements()) {
        if (sld->name != "sldId") continue;
        auto text = sld->attr("id");
        auto number = text ? xml::parse_u32(*text) : std::nullopt;
        if (!number) continue;
        auto it = std::ranges::find_if(slides, [&](const auto& entry) { return entry.first == *number; });
        // A slide belongs to the first section that names it: insert reports false for a repeat,
        // which is skipped even within one section.
        if (it == slides.end() || !placed.insert(it->second).second) continue;
        section.slide_ids.push_back(it->second);
      }
    presentation.sections.push_back(std::move(section));
  }
  // A list without any section leaves the presentation as it was, with neither warning nor repair.
  if (presentation.sections.empty()) return;
  // The check has to come before the repair, since afterwards there would be nothing left to
  // report.
  if (presentation.validate_sections()) warnings.add(warn::Note::create(warn::Code::SectionsReordered));
  presentation.fix_sections();
}

void read_custom_shows(const El& root, const fmt_ooxml::package::Package& package,
                       const fmt_ooxml::part_name::PartName& presentation_part, const SlidesByPart& slides,
                       model_prisk::presentation::Presentation& presentation, warn::Warnings& warnings) {
  const El* list = root.child("custShowLst");
  if (!list) return;
  for (const El* show_el : list->elements()) {
    if (show_el->name != "custShow") continue;
    auto id_text = show_el->attr("id");
    auto id = id_text ? xml::parse_u32(*id_text) : std::nullopt;
    if (!id) {
      warnings.add(warn::Note::create(warn::Code::CustomShowNoId));
      continue;
    }
    std::string name = trimmed(show_el->attr("name").value_or(""));
    // Shows accepted so far are the ones compared. With id 1 "Review" kept, both id 1 "Other" and
    // id 2 "review" are dropped.
    const bool taken = std::ranges::any_of(presentation.custom_shows, [&](const model_prisk::view::CustomShow& s) {
      return s.id == *id || same_name(s.name, name);
    });
    if (taken || name.empty()) {
      warnings.add(warn::Note::create(warn::Code::CustomShowDropped).with("name", name));
      continue;
    }
    model_prisk::view::CustomShow show;
    show.id = *id;
    show.name = name;
    if (const El* sld_lst = show_el->child("sldLst"))
      for (const El* sld : sld_lst->elements()) {
        if (sld->name != "sld") continue;
        auto rid = sld->attr("id");
        auto target = rid ? internal_rel_target(package, presentation_part, *rid) : std::nullopt;
        auto it = target ? slides.find(target->text()) : slides.end();
        // A missing id, an unresolved relationship and a part that is no known slide all end up
        // here. The show itself stays, even if no slide is left in it.
        if (it == slides.end()) {
          warnings.add(warn::Note::create(warn::Code::CustomShowMissingSlide).with("name", name));
          continue;
        }
        // Repeats are kept here, unlike in sections, so a show may present one slide several
        // times.
        show.slide_ids.push_back(it->second);
      }
    presentation.custom_shows.push_back(std::move(show));
  }
}

}  // namespace fmt_pptx::read
