#pragma once
// PptxContext: what survives from opening a PPTX file to saving it again. The document engine
// keeps it with the open document and hands it back at every save; a new presentation has an
// empty one.
#include <optional>
#include <string>

#include "fmt_pptx/drawing/date_texts.hpp"

namespace fmt_pptx::read {

struct PptxContext {
  // The exact bytes of the primary design's theme part, kept only when that part had no
  // relationships of its own, so the writer can store them again unchanged while the theme they
  // give still equals the presentation's.
  std::optional<std::string> theme_part;
  // Date format number to the text its date fields show. Empty after a read; the engine fills it
  // before each save.
  drawing::DateTexts date_texts;
  bool operator==(const PptxContext&) const = default;
};

}  // namespace fmt_pptx::read
