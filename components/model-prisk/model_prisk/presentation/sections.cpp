/*
 * Edits the division of the slide list into sections and keeps the two in step. With no sections
 * the presentation is undivided; otherwise the sections' ids, read one section after another, are
 * meant to equal the slides' ids in order. Moving a section rebuilds the slides from the sections,
 * whereas fix_sections rebuilds the sections' ids from the slides. validate_sections checks the
 * rule and changes nothing.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

namespace {

bool holds(const section::Section& s, NodeId id) { return std::ranges::find(s.slide_ids, id) != s.slide_ids.end(); }

Error invalid_sections(std::string message) { return Error{Error::InvalidSections{std::move(message)}}; }

std::vector<NodeId> ids_of(const std::vector<slide::Slide>& slides) {
  std::vector<NodeId> ids;
  ids.reserve(slides.size());
  for (const slide::Slide& s : slides) ids.push_back(s.id);
  return ids;
}

}  // namespace

std::expected<std::size_t, Error> Presentation::add_section(std::string name, std::optional<NodeId> first_slide) {
  if (!first_slide) {
    // Slides that were undivided need a section of their own first; the new empty section alone
    // would leave them in none, which validate_sections refuses.
    if (!slides.empty() && sections.empty()) sections.push_back({"Default Section", ids_of(slides)});
    sections.push_back({std::move(name), {}});
    return sections.size() - 1;
  }
  // Looked up before anything changes, so an unknown slide leaves the sections as they were.
  const std::optional<std::size_t> at = slide_index(*first_slide);
  if (!at) return std::unexpected(Error{Error::UnknownSlide{*first_slide}});
  if (sections.empty()) {
    std::vector<NodeId> ids = ids_of(slides);
    // Starting at the first slide leaves nothing for a default section. With slides 1, 2, 3 and a
    // start at 3, the default section gets 1 and 2, the new one gets 3, and the result is 1.
    if (*at == 0) {
      sections.push_back({std::move(name), std::move(ids)});
      return 0;
    }
    std::vector<NodeId> rest(ids.begin() + static_cast<std::ptrdiff_t>(*at), ids.end());
    ids.resize(*at);
    sections.push_back({"Default Section", std::move(ids)});
    sections.push_back({std::move(name), std::move(rest)});
    return 1;
  }
  // The slide's section gives up the slide and everything after it to the new section, which
  // follows it. A slide in no section (unsound sections) splits the first section at its start.
  std::size_t k = 0;
  if (auto it = std::ranges::find_if(sections, [&](const section::Section& s) { return holds(s, *first_slide); });
      it != sections.end())
    k = static_cast<std::size_t>(it - sections.begin());
  std::vector<NodeId>& old = sections[k].slide_ids;
  const auto from = std::ranges::find(old, *first_slide);
  const auto split = from == old.end() ? old.begin() : from;
  std::vector<NodeId> moved(split, old.end());
  old.erase(split, old.end());
  // `old` refers into `sections`, so it must not be used once this insert has shifted or
  // reallocated the elements.
  sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(k + 1),
                  section::Section{std::move(name), std::move(moved)});
  return k + 1;
}

std::expected<void, Error> Presentation::move_section(std::size_t index, std::size_t to_index) {
  const std::size_t n = sections.size();
  if (index >= n || to_index >= n)
    return std::unexpected(invalid_sections("section index out of range 0.." + std::to_string(n)));
  section::Section moving = std::move(sections[index]);
  sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(index));
  // `to_index` is the final position, counted with the section already taken out: moving 0 to 2 in
  // A, B, C gives B, C, A.
  sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(to_index), std::move(moving));

  // The slides follow the sections; slides that no section names keep their order at the end.
  std::vector<slide::Slide> old = std::move(slides);
  std::vector<bool> taken(old.size(), false);
  slides.clear();
  slides.reserve(old.size());
  for (const section::Section& s : sections)
    for (NodeId id : s.slide_ids)
      for (std::size_t i = 0; i < old.size(); ++i)
        if (!taken[i] && old[i].id == id) {
          // Marks the slide as moved from, so an id named a second time cannot push its emptied
          // remains.
          taken[i] = true;
          slides.push_back(std::move(old[i]));
          break;
        }
  for (std::size_t i = 0; i < old.size(); ++i)
    if (!taken[i]) slides.push_back(std::move(old[i]));
  return {};
}

std::expected<std::vector<std::pair<std::size_t, slide::Slide>>, Error> Presentation::remove_section(std::size_t index,
                                                                                                     bool keep_slides) {
  if (index >= sections.size()) return std::unexpected(invalid_sections("no section " + std::to_string(index)));
  section::Section removed = std::move(sections[index]);
  sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(index));
  std::vector<std::pair<std::size_t, slide::Slide>> deleted;
  if (keep_slides) {
    // Without its last section the presentation is simply undivided, and the slides stay.
    if (sections.empty()) return deleted;
    if (index > 0) {
      std::vector<NodeId>& prev = sections[index - 1].slide_ids;
      prev.insert(prev.end(), removed.slide_ids.begin(), removed.slide_ids.end());
    } else {
      // The removed section came first, so its ids go in front of the next section's to keep slide
      // order.
      std::vector<NodeId>& first = sections.front().slide_ids;
      first.insert(first.begin(), removed.slide_ids.begin(), removed.slide_ids.end());
    }
    return deleted;
  }
  std::vector<std::size_t> indices;
  for (NodeId id : removed.slide_ids)
    if (auto at = slide_index(id)) indices.push_back(*at);
  std::ranges::sort(indices);
  // An id listed twice would otherwise have its slide moved out and erased twice.
  indices.erase(std::ranges::unique(indices).begin(), indices.end());
  deleted.reserve(indices.size());
  // All slides are moved out before the first erase, while the indices still hold; the result is
  // in ascending order of former position.
  for (std::size_t at : indices) deleted.emplace_back(at, std::move(slides[at]));
  // Highest index first, so every index is the one the slide had before the removal.
  for (auto it = indices.rbegin(); it != indices.rend(); ++it)
    slides.erase(slides.begin() + static_cast<std::ptrdiff_t>(*it));
  return deleted;
}

// Slide order wins over the old division. With A holding 1, 2 and B holding 3, the slide order 1,
// 3, 2 gives A 1 and B 3, 2, because slide 2 may not go back to A. Ids without a slide drop out,
// and sections left empty remain.
void Presentation::fix_sections() {
  if (sections.empty()) return;
  std::vector<std::size_t> assigned;
  assigned.reserve(slides.size());
  // Each id's first section, found in one pass over the sections rather than a search of every
  // section per slide.
  std::unordered_map<NodeId, std::size_t> first_section;
  for (std::size_t i = 0; i < sections.size(); ++i)
    for (NodeId id : sections[i].slide_ids) first_section.try_emplace(id, i);
  std::size_t running = 0;
  for (const slide::Slide& s : slides) {
    const auto it = first_section.find(s.id);
    // In no section, or in one before its predecessor's: it joins its predecessor's section.
    if (it != first_section.end() && it->second >= running) running = it->second;
    assigned.push_back(running);
  }
  // Cleared only now, since the assignment above was read from these lists.
  for (section::Section& s : sections) s.slide_ids.clear();
  for (std::size_t i = 0; i < slides.size(); ++i) sections[assigned[i]].slide_ids.push_back(slides[i].id);
}

std::optional<Error> Presentation::validate_sections() const {
  if (sections.empty()) return std::nullopt;
  // Runs on across section boundaries, so an empty section passes.
  std::size_t i = 0;
  for (const section::Section& s : sections)
    for (NodeId id : s.slide_ids) {
      if (i >= slides.size() || slides[i].id != id)
        return invalid_sections("sections must hold every slide once, in slide order");
      ++i;
    }
  // Catches slides left over after the last section: slides 1, 2, 3 with sections holding only 1
  // and 2 stop at 2.
  if (i != slides.size()) return invalid_sections("sections must hold every slide once, in slide order");
  return std::nullopt;
}

}  // namespace model_prisk::presentation
