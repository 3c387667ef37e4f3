#pragma once
// dispatch_with: the document engine's one entry for everything the page asks of an open
// document. It reads one request text, runs it against the window's undo host and answers one
// reply text, {"ok":…} or {"err":{"code","message"}}. It never fails and never throws: an
// unreadable request, a refused command or a file that does not read is an error reply, and a
// failed request leaves the document and its history as they were (a save keeps the view it was
// given). It keeps no state; the caller holds the window's lock around it.
#include <string>
#include <string_view>

#include "app_host/host.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::dispatch {

using Host = app_common::host::Host<doc::PriskDocument>;

std::string dispatch_with(Host& host, std::string_view request);

// The reply of "openPptx" for a file whose bytes the caller already holds (the shell read them from
// disk for the window), so that they need not cross to the page and back as Base64: the same
// reply, the same errors, as dispatch_with gives that request.
std::string open_pptx_with(Host& host, std::string_view bytes, std::string name, bool media_bytes);

}  // namespace prisk_core::dispatch
