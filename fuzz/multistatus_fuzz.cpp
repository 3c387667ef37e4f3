// PROPFIND replies come from any server the user connects to: reading one must never crash, and
// whatever it yields must map to entries whose paths are normalized and lie below the root.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app_storage/connector/path.hpp"
#include "app_storage/webdav/entries.hpp"
#include "app_storage/webdav/multistatus.hpp"
#include "base/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The client repairs the reply's UTF-8 before parsing it.
  const std::string text = base::utf8::repaired(std::string(reinterpret_cast<const char*>(data), size));
  const auto responses = app_common::webdav::parse_multistatus(text);
  if (!responses) {
    if (!responses.error().message.starts_with("bad PROPFIND reply: ")) std::abort();
    return 0;
  }
  for (const auto& r : *responses)
    if (r.href.empty()) std::abort();
  for (std::string_view prefix : {"", "/dav", "/dav/My%20Files/"}) {
    for (const auto& e : app_common::webdav::entries_of(*responses, prefix, std::nullopt)) {
      const auto again = app_common::connector::normalize_path(e.path);
      if (!again || *again != e.path) std::abort();
      if (e.kind == app_common::connector::EntryKind::Folder && e.size) std::abort();
    }
  }
  return 0;
}
