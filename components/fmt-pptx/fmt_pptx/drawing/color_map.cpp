#include "fmt_pptx/drawing/color_map.hpp"

namespace fmt_pptx::drawing {

namespace {
ColorMap& current() {
  thread_local ColorMap map;
  return map;
}
}  // namespace

ColorMap color_map() { return current(); }

ColorMapGuard::ColorMapGuard(const ColorMap& map) : previous_(current()) { current() = map; }

ColorMapGuard::~ColorMapGuard() { current() = previous_; }

}  // namespace fmt_pptx::drawing
