#include <algorithm>
#include <iterator>
#include <utility>

#include "model_prisk/presentation/header_footer_shapes.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

std::expected<NodeId, Error> Presentation::add_slide(const layout::LayoutKind& kind) {
  const layout::Layout layout = layout_or_builtin(kind);
  std::vector<shape::Shape> shapes = layout.placeholder_shapes();
  std::vector<shape::Shape> header_footer = header_footer_shapes(master.header_footer, layout, master, slide_size);
  shapes.insert(shapes.end(), std::make_move_iterator(header_footer.begin()),
                std::make_move_iterator(header_footer.end()));

  // The slide's id, then one per shape (none of them a group), all below the top value: counted
  // before anything is numbered, so a refusal changes nothing.
  if (shapes.size() + 1 > no_ids_left - next_id) return std::unexpected(Error{Error::NoIdsLeft{}});
  slide::Slide slide;
  slide.id = NodeId{next_id++};
  slide.layout = kind;
  for (shape::Shape& s : shapes) (void)assign_ids(s);  // cannot fail: counted above
  slide.shapes = std::move(shapes);
  slides.push_back(std::move(slide));
  fix_sections();
  return slides.back().id;
}

std::expected<void, Error> Presentation::move_slide(NodeId id, std::size_t target) {
  const std::optional<std::size_t> from = slide_index(id);
  if (!from) return std::unexpected(Error{Error::UnknownSlide{id}});
  if (target >= slides.size()) return std::unexpected(Error{Error::SlideIndex{target, slides.size()}});
  if (target == *from) return {};

  slide::Slide moving = std::move(slides[*from]);
  slides.erase(slides.begin() + static_cast<std::ptrdiff_t>(*from));
  slides.insert(slides.begin() + static_cast<std::ptrdiff_t>(target), std::move(moving));
  if (sections.empty()) return {};

  // The slide joins the section of the slide now before it; when it is first, or that slide is in
  // no section, the first section.
  std::size_t into = 0;
  if (target > 0) {
    const NodeId before = slides[target - 1].id;
    auto holds = [&](const section::Section& s) { return std::ranges::find(s.slide_ids, before) != s.slide_ids.end(); };
    if (auto it = std::ranges::find_if(sections, holds); it != sections.end())
      into = static_cast<std::size_t>(it - sections.begin());
  }
  for (section::Section& s : sections) std::erase(s.slide_ids, id);
  sections[into].slide_ids.push_back(id);
  fix_sections();
  return {};
}

}  // namespace model_prisk::presentation
