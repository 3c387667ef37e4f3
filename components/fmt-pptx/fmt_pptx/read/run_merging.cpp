/*
 * Rebuilds each paragraph's runs by handing them one at a time to the drawing code's push_run. The
 * walk covers slides, the primary master, loose layouts and each design's master and layouts,
 * going down into groups and table cells.
 */
#include "fmt_pptx/read/run_merging.hpp"

#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/drawing/text_body.hpp"

namespace fmt_pptx::read {

namespace {

using model_prisk::shape::Shape;

void merge_body(model_prisk::text::TextBody& body) {
  for (auto& paragraph : body.paragraphs) {
    // The runs are moved out first, leaving the list empty, because the loop below appends to that
    // same list and would otherwise change what it iterates.
    std::vector<model_prisk::text::TextRun> runs = std::exchange(paragraph.runs, {});
    for (auto& run : runs) {
      // A field run goes back whole: push_run is given properties, text and link, so the field
      // would be lost.
      if (run.field) paragraph.runs.push_back(std::move(run));
      else drawing::push_run(paragraph, run.props, run.text, run.hyperlink);
    }
  }
}

void merge_shapes(std::vector<Shape>& shapes) {
  for (auto& shape : shapes) {
    if (auto* auto_shape = std::get_if<model_prisk::shape::AutoShape>(&shape.kind)) {
      if (auto_shape->text) merge_body(*auto_shape->text);
    } else if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) {
      merge_shapes(group->children);
    } else if (auto* table = std::get_if<model_prisk::table::Table>(&shape.kind)) {
      for (auto& row : table->cells)
        for (auto& cell : row) merge_body(cell.text);
    }
  }
}

}  // namespace

void merge_equal_runs(model_prisk::presentation::Presentation& presentation) {
  for (auto& slide : presentation.slides) merge_shapes(slide.shapes);
  merge_shapes(presentation.master.shapes);
  for (auto& layout : presentation.layouts) merge_shapes(layout.shapes);
  for (auto& design : presentation.designs) {
    merge_shapes(design.master.shapes);
    for (auto& layout : design.layouts) merge_shapes(layout.shapes);
  }
}

}  // namespace fmt_pptx::read
