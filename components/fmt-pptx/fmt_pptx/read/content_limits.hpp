#pragma once
// What a read keeps of a deck's own content, so that a small file cannot make the program and its
// page hold or draw without bound what no real deck holds. A slide, its notes, a layout or a
// master part is held as a tree of at most `part_elements` elements; a text run holds at most
// `run_text` bytes and a part's text at most `part_text`; a part draws at most `part_shapes`
// shapes (those inside groups count); a chart part's tree holds at most `chart_elements`. Past a
// limit the rest is dropped with a warning naming the part and the limit. The defaults are far
// beyond any real deck: they bound only what is crafted.
#include <cstddef>

#include "fmt_ooxml/chart/read_context.hpp"

namespace fmt_pptx::read {

struct ContentLimits {
  // A slide of 5,000 shapes of some forty elements each holds 200,000; a tree of 2^20 elements
  // took the engine some 300 MB.
  std::size_t part_elements = std::size_t{1} << 19;
  // A run is text in one format between line breaks: 64 KiB is some 10,000 words unbroken.
  std::size_t run_text = std::size_t{64} << 10;
  // All the text of a slide or of its notes: some 150,000 words.
  std::size_t part_text = std::size_t{1} << 20;
  // The page holds some 100 KB a picture it draws: 5,000 pictures take the whole program to about
  // 1.3 GB, where 20,000 passed 2 GB. Slides of thousands of shapes (a map drawn as shapes) stay
  // within it.
  std::size_t part_shapes = 5'000;
  std::size_t chart_elements = fmt_ooxml::chart::kPartElementLimit;
};

}  // namespace fmt_pptx::read
