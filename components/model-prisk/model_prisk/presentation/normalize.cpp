#include <variant>

#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

namespace {

// Every text body in the shapes, groups and table cells included, gets a paragraph when it has
// none, so that editing and drawing always find one.
void normalize_shapes(std::vector<shape::Shape>& shapes) {
  for (shape::Shape& s : shapes) {
    if (auto* a = std::get_if<shape::AutoShape>(&s.kind)) {
      if (a->text) a->text->normalize();
    } else if (auto* g = std::get_if<shape::GroupShape>(&s.kind)) {
      normalize_shapes(g->children);
    } else if (auto* t = std::get_if<table::Table>(&s.kind)) {
      t->normalize();
    }
  }
}

}  // namespace

void Presentation::normalize() {
  for (slide::Slide& s : slides) normalize_shapes(s.shapes);
  normalize_shapes(master.shapes);
  for (layout::Layout& l : layouts) normalize_shapes(l.shapes);
}

}  // namespace model_prisk::presentation
