#pragma once
// SlideCtx: the context one shape tree is read in: the layout whose placeholders a slide's
// placeholders inherit from, the slide's own layout part when it was read as a layout of another
// kind (searched first), and the part whose relationships the tree's r:ids name.
#include <optional>

#include "fmt_ooxml/part_name.hpp"
#include "model_prisk/layout/layout.hpp"

namespace fmt_pptx::read {

struct SlideCtx {
  model_prisk::layout::Layout layout;
  std::optional<model_prisk::layout::Layout> own_layout;
  fmt_ooxml::part_name::PartName part;

  // The context of a master's or layout's own tree: an empty blank layout to inherit from.
  static SlideCtx for_part(fmt_ooxml::part_name::PartName part);
};

}  // namespace fmt_pptx::read
