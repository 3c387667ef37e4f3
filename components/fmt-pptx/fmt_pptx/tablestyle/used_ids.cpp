/*
 * Collects table style ids by walking shape trees into one shared set. of_presentation feeds it
 * the slides, then the main master with its layouts, then the further designs, and walk descends
 * into groups. Ids are upper-cased on insertion, so spellings that differ just in ASCII case count
 * once and come out sorted.
 */
#include "fmt_pptx/tablestyle/used_ids.hpp"

#include <algorithm>
#include <variant>

namespace fmt_pptx::tablestyle::used_ids {

namespace {

std::string upper(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return text;
}

void walk_design(const model_prisk::master::SlideMaster& master,
                 const std::vector<model_prisk::layout::Layout>& layouts, std::set<std::string>& ids) {
  walk(master.shapes, ids);
  for (const auto& layout : layouts) walk(layout.shapes, ids);
}

}  // namespace

void walk(std::span<const model_prisk::shape::Shape> shapes, std::set<std::string>& ids) {
  for (const auto& shape : shapes) {
    if (const auto* table = std::get_if<model_prisk::table::Table>(&shape.kind)) {
      // A table without a style id adds nothing.
      if (table->style_id) ids.insert(upper(*table->style_id));
    } else if (const auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) {
      walk(group->children, ids);
    }
  }
}

std::set<std::string> of_presentation(const model_prisk::presentation::Presentation& presentation) {
  std::set<std::string> ids;
  for (const auto& slide : presentation.slides) walk(slide.shapes, ids);
  // The presentation's main master and layouts are held apart from the designs list, so they need
  // their own call.
  walk_design(presentation.master, presentation.layouts, ids);
  for (const auto& design : presentation.designs) walk_design(design.master, design.layouts, ids);
  return ids;
}

}  // namespace fmt_pptx::tablestyle::used_ids
