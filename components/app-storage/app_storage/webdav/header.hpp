#pragma once
// A response header as text.
#include <optional>
#include <string>
#include <string_view>

#include "app_storage/webdav/http.hpp"

namespace app_common::webdav {

// The first value of the header `name` (letter case aside) when it holds only visible ASCII and
// tabs; none when it is missing, holds other bytes, or `name` is not a header name.
std::optional<std::string> header(const Headers& headers, std::string_view name);

}  // namespace app_common::webdav
