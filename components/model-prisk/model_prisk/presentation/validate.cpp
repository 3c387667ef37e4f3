#include <algorithm>
#include <string>

#include "model_prisk/design/find_layout.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

namespace {

Error invalid_layouts(std::string message) { return Error{Error::InvalidLayouts{std::move(message)}}; }

// A kind listed twice in one design leaves one of the two layouts unreachable.
std::optional<Error> repeated_kind(std::span<const layout::Layout> layouts) {
  for (std::size_t i = 0; i < layouts.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (layouts[j].kind == layouts[i].kind)
        return invalid_layouts("layout " + layouts[i].kind.key() + " is listed twice");
  return std::nullopt;
}

}  // namespace

std::optional<Error> Presentation::validate() const {
  for (const slide::Slide& s : slides)
    if (auto e = s.validate()) return e;

  if (auto e = repeated_kind(layouts)) return e;
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const design::Design& d = designs[i];
    const bool repeated = std::ranges::any_of(designs.begin(), designs.begin() + static_cast<std::ptrdiff_t>(i),
                                              [&](const design::Design& earlier) { return earlier.id == d.id; });
    if (d.id == 0 || repeated) return invalid_layouts("design id " + std::to_string(d.id) + " is 0 or used twice");
    if (auto e = repeated_kind(d.layouts)) return e;
  }

  for (const slide::Slide& s : slides) {
    // Looked up strictly: the lookup for drawing falls back to the primary design, which would
    // hide a slide whose design is gone.
    std::span<const layout::Layout> own = layouts;
    if (s.design) {
      auto it = std::ranges::find(designs, *s.design, &design::Design::id);
      if (it == designs.end())
        return invalid_layouts("slide " + std::to_string(s.id.value) + " uses the missing design " +
                               std::to_string(*s.design));
      own = it->layouts;
    }
    // A built-in kind is generated when the design lacks it; a custom one cannot be.
    if (s.layout.is_custom() && design::find_layout(own, s.layout) == nullptr)
      return invalid_layouts("slide " + std::to_string(s.id.value) + " uses the missing layout " + s.layout.key());
  }

  return validate_sections();
}

}  // namespace model_prisk::presentation
