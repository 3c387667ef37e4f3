/*
 * Copies the reader's warnings into the wire type and defines its JSON codec; an empty list gives
 * an empty vector.
 */
#include "prisk_core/patch/reader_warning.hpp"

JSON_CODEC_DEFINE(prisk_core::patch::ReaderWarning)

namespace prisk_core::patch {

ReaderWarning ReaderWarning::from(const fmt_pptx::warn::ReaderWarning& warning) {
  // Filled by position, so this order must follow the fields' declaration.
  return {warning.code, warning.params, warning.text, warning.count};
}

std::vector<ReaderWarning> wire_warnings(std::span<const fmt_pptx::warn::ReaderWarning> warnings) {
  std::vector<ReaderWarning> out;
  out.reserve(warnings.size());
  for (const auto& warning : warnings) out.push_back(ReaderWarning::from(warning));
  return out;
}

}  // namespace prisk_core::patch
