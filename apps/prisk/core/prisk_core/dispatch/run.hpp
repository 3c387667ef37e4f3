#pragma once
// The dispatcher's pieces: one run per request type, each answering its Response or the error
// object that becomes the reply.
#include <expected>
#include <string>

#include "app_host/dispatch_error.hpp"
#include "prisk_core/dispatch/dispatch.hpp"
#include "prisk_core/dispatch/request.hpp"
#include "prisk_core/dispatch/response.hpp"

namespace prisk_core::dispatch {

using Outcome = std::expected<Response, app_common::wire::DispatchError>;

app_common::wire::DispatchError bad_request(std::string message);
app_common::wire::DispatchError error_of(const doc::PriskError& error);

// The state as it stands: the present revision, the empty change record and the three flags.
Envelope current_envelope(const Host& host);

// The document's presentation as a reply carries it: every media item whole, or, without
// `media_bytes`, each item's id and content type alone (its "data" empty) for a page that loads the
// bytes from the shell's media address.
model_prisk::presentation::Presentation reply_presentation(const Host& host, bool media_bytes);

// The requests that read or write files (file_requests.cpp).
Outcome open_pptx(Host& host, std::string_view bytes, std::string name, bool media_bytes);
Outcome run(Host& host, const request::OpenPptx& request);
Outcome run(Host& host, const request::PeekPresentation& request);
Outcome run(Host& host, const request::SaveTheme& request);
Outcome run(Host& host, const request::SavePptx& request);

}  // namespace prisk_core::dispatch
