#include "fmt_pptx/drawing/color_map.hpp"

namespace fmt_pptx::drawing {

namespace {
ColorMap& current_color_map() {
  thread_local ColorMap map;
  return map;
}
}  // namespace

ColorMap color_map() { return current_color_map(); }

ColorMapGuard::ColorMapGuard(const ColorMap& map) : previous_(current_color_map()) { current_color_map() = map; }

ColorMapGuard::~ColorMapGuard() { current_color_map() = previous_; }

}  // namespace fmt_pptx::drawing
