#pragma once
// PPTX files in and out of the document: what the document layer adds around the reader and the
// writer. An open makes a new document (the request layer replaces the host's document only once
// it succeeded); a save reads the document and changes nothing of it.
#include <string>
#include <string_view>
#include <vector>

#include "fmt_pptx/drawing/date_texts.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

struct OpenedPptx {
  PriskDocument document;
  std::vector<fmt_pptx::warn::ReaderWarning> warnings;  // in first-seen order, repeats counted
};

// A document read from a PPTX file's bytes, keeping the read context for its later saves. An
// unreadable file is InvalidFile with the reader's message; a read presentation that breaks the
// model's rules or repeats an id is InvalidDocument.
Result<OpenedPptx> open_pptx_coded(std::string_view bytes, std::string name);

// The document as PPTX bytes, its date fields showing the given texts (date format number to
// text). A writer failure is Internal.
Result<std::string> save_pptx_dated(const PriskDocument& document, const fmt_pptx::drawing::DateTexts& date_texts);

}  // namespace prisk_core::doc
