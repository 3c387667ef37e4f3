#include <algorithm>
#include <unordered_set>

#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

bool Presentation::fix_custom_shows() {
  std::unordered_set<NodeId> present;
  present.reserve(slides.size());
  for (const slide::Slide& s : slides) present.insert(s.id);
  bool changed = false;
  // A show that loses every slide stays, empty; a slide listed twice stays twice.
  for (view::CustomShow& show : custom_shows)
    changed |= std::erase_if(show.slide_ids, [&](NodeId id) { return !present.contains(id); }) > 0;
  return fix_custom_show_choice() || changed;
}

bool Presentation::fix_custom_show_choice() {
  if (!show_settings.custom_show || custom_show(*show_settings.custom_show) != nullptr) return false;
  show_settings.custom_show.reset();
  return true;
}

}  // namespace model_prisk::presentation
