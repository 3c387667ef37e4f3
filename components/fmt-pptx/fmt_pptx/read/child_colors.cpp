#include "fmt_pptx/read/child_colors.hpp"

#include "fmt_pptx/drawing/color.hpp"

namespace fmt_pptx::read {

std::vector<core_model::color::Rgb> child_colors(const xml::El& parent, const model_prisk::theme::Theme& theme,
                                                 warn::Warnings& warnings) {
  std::vector<core_model::color::Rgb> colors;
  for (const auto* child : parent.elements())
    if (auto color = drawing::color_of(*child, warnings)) colors.push_back(theme.resolve(*color));
  return colors;
}

}  // namespace fmt_pptx::read
