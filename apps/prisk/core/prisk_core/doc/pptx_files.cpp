#include "prisk_core/doc/pptx_files.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/write/write_pptx.hpp"

namespace prisk_core::doc {

Result<OpenedPptx> open_pptx_coded(std::string_view bytes, std::string name) {
  auto read = fmt_pptx::read::read_with_context(bytes);
  if (!read) return std::unexpected(PriskError{PriskError::InvalidFile{read.error().text()}});
  auto document = PriskDocument::from_presentation(std::move(read->presentation));
  if (!document) return std::unexpected(std::move(document.error()));
  document->read_context = std::move(read->context);
  document->name = std::move(name);
  return OpenedPptx{std::move(*document), std::move(read->records)};
}

Result<std::string> save_pptx_dated(const PriskDocument& document, const fmt_pptx::drawing::DateTexts& date_texts) {
  // The save's own context: the kept theme bytes and recognised workbooks, and this save's date
  // texts in place of the read's, so nothing of one save carries over into the next.
  fmt_pptx::read::PptxContext context;
  if (document.read_context) {
    context.theme_part = document.read_context->theme_part;
    context.workbooks = document.read_context->workbooks;
  }
  context.date_texts = date_texts;
  auto bytes = fmt_pptx::write::write_with_context(document.presentation, context);
  if (!bytes) return std::unexpected(PriskError{PriskError::Internal{bytes.error().text()}});
  return std::move(*bytes);
}

}  // namespace prisk_core::doc
