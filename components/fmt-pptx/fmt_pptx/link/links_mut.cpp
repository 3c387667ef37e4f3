#include "fmt_pptx/link/links_mut.hpp"

#include <variant>

namespace fmt_pptx::link {

namespace {

void body_links(model_prisk::text::TextBody& body, const std::function<void(LinkSlot&)>& f) {
  for (auto& paragraph : body.paragraphs)
    for (auto& run : paragraph.runs) f(run.hyperlink);
}

}  // namespace

void links_mut(std::span<model_prisk::shape::Shape> shapes, const std::function<void(LinkSlot&)>& f) {
  for (auto& shape : shapes) {
    f(shape.click_action);
    if (auto* auto_shape = std::get_if<model_prisk::shape::AutoShape>(&shape.kind)) {
      if (auto_shape->text) body_links(*auto_shape->text, f);
    } else if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) {
      links_mut(group->children, f);
    } else if (auto* table = std::get_if<model_prisk::table::Table>(&shape.kind)) {
      for (auto& row : table->cells)
        for (auto& cell : row) body_links(cell.text, f);
    }
  }
}

}  // namespace fmt_pptx::link
