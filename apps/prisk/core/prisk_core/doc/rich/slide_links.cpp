/*
 * Goes through click actions, text runs, table cells and group children, and sends each link it
 * finds through one function that re-aims it, removes it or leaves it alone. Run it once per
 * copied set of shapes: a second pass would look up the new ids and drop links whose new id is not
 * itself a key.
 */
#include "prisk_core/doc/rich/slide_links.hpp"

#include <optional>
#include <variant>

#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/text/text_body.hpp"

namespace prisk_core::doc::rich {

using model_prisk::shape::Shape;

namespace {

// Re-aims or removes one link.
void remap_link(std::optional<model_prisk::link::Hyperlink>& link, const SlideMap& slides) {
  // Only a target that holds a slide id gets past these checks. With 5 to 12 in the map, a link to
  // 5 now jumps to 12, and a link to 7 is removed.
  if (!link) return;
  auto* slide = std::get_if<model_prisk::link::SlideRef>(&link->target);
  if (!slide) return;
  auto* id = std::get_if<model_prisk::NodeId>(slide);
  if (!id) return;
  if (auto found = slides.find(*id); found != slides.end()) *id = found->second;
  else link.reset();
}

void remap_text(model_prisk::text::TextBody& body, const SlideMap& slides) {
  for (auto& paragraph : body.paragraphs)
    for (auto& run : paragraph.runs) remap_link(run.hyperlink, slides);
}

}  // namespace

void remap_slide_links(std::span<Shape> shapes, const SlideMap& slides) {
  for (Shape& shape : shapes) {
    remap_link(shape.click_action, slides);
    if (auto* auto_shape = std::get_if<model_prisk::shape::AutoShape>(&shape.kind)) {
      if (auto_shape->text) remap_text(*auto_shape->text, slides);
    } else if (auto* table = std::get_if<model_prisk::table::Table>(&shape.kind)) {
      for (auto& row : table->cells)
        for (auto& cell : row) remap_text(cell.text, slides);
    } else if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) {
      remap_slide_links(group->children, slides);
    }
  }
}

}  // namespace prisk_core::doc::rich
