#pragma once
// One "response" element of a multistatus reply, its successful property groups merged.
#include <optional>
#include <string>

namespace app_common::webdav {

struct DavResponse {
  std::string href;  // trimmed, still percent-encoded
  std::optional<std::string> display_name;
  bool collection = false;
  std::optional<double> size;
  std::optional<std::string> last_modified;  // raw text
  std::optional<std::string> etag;           // raw text, quotes included
  bool operator==(const DavResponse&) const = default;
};

}  // namespace app_common::webdav
