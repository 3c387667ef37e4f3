// The requests that carry files: PPTX files in and out, theme files out. Files cross as Base64
// text; one that does not decode fails the request before anything is read.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/base64.hpp"
#include "base/white_space.hpp"
#include "fmt_pptx/write/write_thmx.hpp"
#include "prisk_core/dispatch/run.hpp"
#include "prisk_core/dispatch/save_options.hpp"
#include "prisk_core/doc/pptx_files.hpp"

namespace prisk_core::dispatch {
namespace {

std::expected<std::vector<std::uint8_t>, app_common::wire::DispatchError> decoded(std::string_view text) {
  auto bytes = base::base64_decode(text);
  if (!bytes) return std::unexpected(bad_request("invalid base64: " + bytes.error().message()));
  // Moves the vector out of the result, so a large file is not copied.
  return std::move(*bytes);
}

// Only a view: the vector must outlive its use, as the local bytes do in both callers.
std::string_view text_of(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string encoded(std::string_view bytes) {
  return base::base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

// Shared by the openPptx request and open_pptx_with, which already has raw bytes.
Outcome open_pptx(Host& host, std::string_view bytes, std::string name, bool media_bytes) {
  auto opened = doc::open_pptx_coded(bytes, std::move(name));
  if (!opened) return std::unexpected(error_of(opened.error()));
  host.replace(std::move(opened->document));
  // Built after the replace, so presentation and envelope both describe the new document. Only
  // opened->document was moved away; the warnings are still whole.
  return response::Opened{reply_presentation(host, media_bytes), patch::wire_warnings(opened->warnings),
                          current_envelope(host)};
}

Outcome run(Host& host, const request::OpenPptx& request) {
  auto bytes = decoded(request.bytes_base64);
  if (!bytes) return std::unexpected(std::move(bytes).error());
  return open_pptx(host, text_of(*bytes), request.name, request.media_bytes);
}

// Takes no host: the file is opened into a document of its own, whose presentation moves into the
// reply, and the window's document and history are not touched.
Outcome run(Host&, const request::PeekPresentation& request) {
  auto bytes = decoded(request.bytes_base64);
  if (!bytes) return std::unexpected(std::move(bytes).error());
  auto opened = doc::open_pptx_coded(text_of(*bytes), "");
  if (!opened) return std::unexpected(error_of(opened.error()));
  return response::Peeked{std::move(opened->document).into_presentation(), patch::wire_warnings(opened->warnings)};
}

Outcome run(Host& host, const request::SaveTheme&) {
  const auto& presentation = host.document().presentation;
  auto file = fmt_pptx::write::write_thmx(presentation);
  if (!file) return std::unexpected(app_common::wire::DispatchError{"internal", file.error().text()});
  // A view into the document's theme name, valid because nothing changes the document before it is
  // copied below.
  const std::string_view name = base::trim(presentation.theme.name);
  // " Office " gives Office.thmx; a name of nothing but white space gives Theme.thmx.
  return response::Saved{encoded(*file), std::string(name.empty() ? "Theme" : name) + ".thmx"};
}

Outcome run(Host& host, const request::SavePptx& request) {
  // The view goes into the file and stays in the document, saved or not; it is no edit.
  auto& document = host.untracked_document();
  apply_view_state(document.presentation.view, request.last_view, request.view_state);
  auto file = doc::save_pptx_dated(document, date_text_map(request.date_texts));
  if (!file) return std::unexpected(error_of(file.error()));
  // Returning the file does not mark the document saved; the markSaved request does that.
  return response::Saved{encoded(*file), document.suggested_name()};
}

}  // namespace prisk_core::dispatch
