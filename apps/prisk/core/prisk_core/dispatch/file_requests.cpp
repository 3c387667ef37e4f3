// The requests that carry files: PPTX files in and out, theme files out. Files cross as Base64
// text; one that does not decode fails the request before anything is read.
#include <span>
#include <string>
#include <utility>

#include "base/white_space.hpp"
#include "core_model/base64.hpp"
#include "fmt_pptx/write/write_thmx.hpp"
#include "prisk_core/dispatch/run.hpp"
#include "prisk_core/dispatch/save_options.hpp"

namespace prisk_core::dispatch {
namespace {

std::expected<std::string, app_common::wire::DispatchError> decoded(std::string_view text) {
  auto bytes = core_model::media::base64_decode(text);
  if (!bytes) return std::unexpected(bad_request("invalid base64: " + bytes.error().message()));
  return std::string(bytes->begin(), bytes->end());
}

std::string encoded(std::string_view bytes) {
  return core_model::media::base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

// FIXME: opening and saving PPTX files through the document come with the engine's file
// functions; until then these requests check their Base64 and answer an internal error.
Outcome run(Host&, const request::OpenPptx& request) {
  auto bytes = decoded(request.bytes_base64);
  if (!bytes) return std::unexpected(std::move(bytes).error());
  return std::unexpected(app_common::wire::DispatchError{"internal", "cannot read .pptx: not built yet"});
}

Outcome run(Host&, const request::PeekPresentation& request) {
  auto bytes = decoded(request.bytes_base64);
  if (!bytes) return std::unexpected(std::move(bytes).error());
  return std::unexpected(app_common::wire::DispatchError{"internal", "cannot read .pptx: not built yet"});
}

Outcome run(Host& host, const request::SaveTheme&) {
  const auto& presentation = host.document().presentation;
  auto file = fmt_pptx::write::write_thmx(presentation);
  if (!file) return std::unexpected(app_common::wire::DispatchError{"internal", file.error().text()});
  const std::string_view name = base::trim(presentation.theme.name);
  return response::Saved{encoded(*file), std::string(name.empty() ? "Theme" : name) + ".thmx"};
}

Outcome run(Host& host, const request::SavePptx& request) {
  auto& document = host.untracked_document();
  apply_view_state(document.presentation.view, request.last_view, request.view_state);
  (void)date_text_map(request.date_texts);
  return std::unexpected(app_common::wire::DispatchError{"internal", "cannot write .pptx: not built yet"});
}

}  // namespace prisk_core::dispatch
