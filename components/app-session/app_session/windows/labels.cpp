/*
 * Recognises document-window labels; a bare "doc-" fails the length test.
 */
#include "app_session/windows/labels.hpp"

namespace app_common::windows {

bool is_document_label(std::string_view label) {
  return label == "main" || (label.size() > 4 && label.starts_with("doc-"));
}

}  // namespace app_common::windows
