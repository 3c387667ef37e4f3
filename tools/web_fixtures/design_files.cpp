#include "web_fixtures/design_files.hpp"

#include <string_view>
#include <utility>

#include "fmt_pptx/write/write_thmx.hpp"
#include "model_prisk/themes/builtin_theme.hpp"
#include "prisk_core/doc/pptx_files.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace web_fixtures {
namespace {

// A new document in the built-in theme, as "applyTheme" would leave it.
std::optional<prisk_core::doc::PriskDocument> themed(std::string_view key) {
  auto builtin = model_prisk::themes::builtin_theme(key);
  if (!builtin) return std::nullopt;
  auto document = prisk_core::doc::PriskDocument::create();
  document.presentation.theme = std::move(builtin->theme);
  document.presentation.master.background = std::move(builtin->background);
  return document;
}

}  // namespace

std::optional<std::string> builtin_theme_thmx() {
  auto document = themed("harbor");
  if (!document) return std::nullopt;
  auto file = fmt_pptx::write::write_thmx(document->presentation);
  if (!file) return std::nullopt;
  return std::move(*file);
}

std::optional<std::string> design_pptx() {
  auto document = themed("ember");
  if (!document) return std::nullopt;
  auto file = prisk_core::doc::save_pptx_dated(*document, {});
  if (!file) return std::nullopt;
  return std::move(*file);
}

}  // namespace web_fixtures
