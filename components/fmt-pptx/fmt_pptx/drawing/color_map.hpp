#pragma once
// The colour map in force on this thread: which theme slot the scheme names bg1, tx1, bg2 and tx2
// stand for while a master or slide is read or written. Colour readers and writers consult it; a
// thread that installed none sees the default map (bg1 light1, tx1 dark1, bg2 light2, tx2 dark2).
#include "model_prisk/master/color_map.hpp"

namespace fmt_pptx::drawing {

using ColorMap = model_prisk::master::ColorMap;

// A copy of the thread's map.
ColorMap color_map();

// Installs a map for its lifetime and puts the replaced one back when it ends, on every way out of
// the scope that holds it. Guards nest; they end in reverse order.
class [[nodiscard]] ColorMapGuard {
 public:
  explicit ColorMapGuard(const ColorMap& map);
  ~ColorMapGuard();
  ColorMapGuard(const ColorMapGuard&) = delete;
  ColorMapGuard& operator=(const ColorMapGuard&) = delete;

 private:
  ColorMap previous_;
};

}  // namespace fmt_pptx::drawing
