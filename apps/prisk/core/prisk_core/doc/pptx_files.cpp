#include "prisk_core/doc/pptx_files.hpp"

#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/write/write_pptx.hpp"

namespace prisk_core::doc {

namespace {

// Now in UTC as W3CDTF text, the form of the core properties' dates: "2026-12-27T23:59:00Z".
std::string utc_now_text() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  if (!gmtime_r(&now, &tm)) return {};
  std::array<char, 32> text{};
  const std::size_t n = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &tm);
  return std::string(text.data(), n);
}

}  // namespace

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
  // The save's own context: what the read kept (theme bytes, recognised workbooks, document
  // properties, the default table style), and this save's date texts and time in place of the
  // read's, so nothing of one save carries over into the next.
  fmt_pptx::read::PptxContext context = document.read_context.value_or(fmt_pptx::read::PptxContext{});
  context.date_texts = date_texts;
  context.saved_at = utc_now_text();
  auto bytes = fmt_pptx::write::write_with_context(document.presentation, context);
  if (!bytes) return std::unexpected(PriskError{PriskError::Internal{bytes.error().text()}});
  return std::move(*bytes);
}

}  // namespace prisk_core::doc
