#pragma once
// read_with_context: the bytes of a PPTX file into a new presentation, with the import warnings
// and the context a later save needs. The package and the presentation part are read, then the
// primary theme, the table styles, the masters with their layouts (further masters as extra
// designs), the slides in slide-list order, the links to slides, sections, custom shows and the
// view and show properties; every part no reader took is reported.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "fmt_ooxml/limits.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/content_limits.hpp"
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

// What a read is for. Opening a file as the document refuses a theme file (it holds a design and
// no slides: a design is imported, not opened) and says that a template is saved as a
// presentation; taking a file's design does neither.
enum class ReadFor : std::uint8_t { Open, Design };

// The package's and the content's limits keep their defaults but in tests, which show them at
// small sizes.
std::expected<PptxRead, Error> read_with_context(std::string_view bytes, ReadFor purpose = ReadFor::Open,
                                                 const fmt_ooxml::package::Limits& limits = {},
                                                 const ContentLimits& content = {});

}  // namespace fmt_pptx::read
