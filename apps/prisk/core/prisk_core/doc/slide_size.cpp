// Content and design for a new slide size.
#include "prisk_core/doc/slide_size.hpp"

#include <algorithm>
#include <variant>

#include "base/exact.hpp"
#include "prisk_core/doc/shape_edits.hpp"

namespace prisk_core::doc {

using model_prisk::layout::Layout;
using model_prisk::layout::PlaceholderDef;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;

namespace {

// One frame scaled by `f` about the old centre, placed about the new one.
struct AboutCentre {
  Emu w0, h0, w, h;
  double f;

  void operator()(Transform& t) const {
    t.x = base::round_half_away((static_cast<double>(t.x) - static_cast<double>(w0) * 0.5) * f +
                                static_cast<double>(w) * 0.5);
    t.y = base::round_half_away((static_cast<double>(t.y) - static_cast<double>(h0) * 0.5) * f +
                                static_cast<double>(h) * 0.5);
    t.w = base::round_half_away(static_cast<double>(t.w) * f);
    t.h = base::round_half_away(static_cast<double>(t.h) * f);
  }
};

void for_each_placeholder(ResizedDesign& design, const auto& visit) {
  for (PlaceholderDef& def : design.master.placeholders) visit(def.transform);
  for (Layout& layout : design.layouts)
    for (PlaceholderDef& def : layout.placeholders) visit(def.transform);
}

void for_each_shape_list(ResizedDesign& design, const auto& visit) {
  visit(std::span<Shape>(design.master.shapes));
  for (Layout& layout : design.layouts) visit(std::span<Shape>(layout.shapes));
}

double ratio(Emu to, Emu from) { return static_cast<double>(to) / static_cast<double>(std::max<Emu>(from, 1)); }

}  // namespace

void scale_about_centre(std::span<Shape> shapes, Emu old_width, Emu old_height, Emu width, Emu height, double factor) {
  const AboutCentre about{old_width, old_height, width, height, factor};
  for (Shape& shape : shapes) {
    about(shape.transform);
    if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind))
      scale_shapes(group->children, factor, factor);
    else if (auto* table = std::get_if<model_prisk::table::Table>(&shape.kind))
      table->scale_to(shape.transform.w, shape.transform.h);
  }
}

ResizedDesign resized_design(const model_prisk::presentation::Presentation& presentation, Emu width, Emu height,
                             bool scaled, double factor) {
  const Emu w0 = presentation.slide_size.width;
  const Emu h0 = presentation.slide_size.height;
  if (scaled) {
    ResizedDesign design{presentation.master, presentation.layouts};
    for_each_placeholder(design, AboutCentre{w0, h0, width, height, factor});
    for_each_shape_list(design,
                        [&](std::span<Shape> shapes) { scale_about_centre(shapes, w0, h0, width, height, factor); });
    return design;
  }
  // A design the user never edited is made afresh for the new size rather than stretched.
  if (const auto builtin = model_prisk::presentation::Presentation::empty(w0, h0);
      presentation.master == builtin.master && presentation.layouts == builtin.layouts) {
    auto fresh = model_prisk::presentation::Presentation::empty(width, height);
    return ResizedDesign{std::move(fresh.master), std::move(fresh.layouts)};
  }
  ResizedDesign design{presentation.master, presentation.layouts};
  const double fx = ratio(width, w0);
  const double fy = ratio(height, h0);
  for_each_placeholder(design, [&](Transform& t) {
    t.x = base::round_half_away(static_cast<double>(t.x) * fx);
    t.y = base::round_half_away(static_cast<double>(t.y) * fy);
    t.w = base::round_half_away(static_cast<double>(t.w) * fx);
    t.h = base::round_half_away(static_cast<double>(t.h) * fy);
  });
  for_each_shape_list(design, [&](std::span<Shape> shapes) { scale_shapes(shapes, fx, fy); });
  return design;
}

}  // namespace prisk_core::doc
