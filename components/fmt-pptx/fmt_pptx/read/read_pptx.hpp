#pragma once
// read_with_context: the bytes of a PPTX file into a new presentation, with the import warnings
// and the context a later save needs. The package and the presentation part are read, then the
// primary theme, the table styles, the masters with their layouts (further masters as extra
// designs), the slides in slide-list order, the links to slides, sections, custom shows and the
// view and show properties; every part no reader took is reported.
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/pptx_context.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::read {

struct PptxRead {
  model_prisk::presentation::Presentation presentation;
  std::vector<std::string> lines;            // one per distinct warning, with its count
  std::vector<warn::ReaderWarning> records;  // in first-seen order
  PptxContext context;
};

std::expected<PptxRead, Error> read_with_context(std::string_view bytes);

}  // namespace fmt_pptx::read
