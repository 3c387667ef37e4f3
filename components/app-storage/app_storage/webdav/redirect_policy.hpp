#pragma once
// Which redirects are followed: at most four in a row, each to the scheme, host and port of the
// first URL (a port left out counts as the scheme's default). Anything else is handed back to the
// caller as the redirect response itself, so a redirect to plain http, another host or another
// port is never followed, and no credential goes there.
#include <span>
#include <string>
#include <string_view>

namespace app_common::webdav {

// True when both URLs parse and have the same scheme, host (letter case aside) and port.
bool same_origin(std::string_view a, std::string_view b);

// Whether to follow a redirect to `target` after `visited` (the first request's URL first). A
// target that carries a user name or password is not followed either.
bool follow_redirect(std::span<const std::string> visited, std::string_view target);

}  // namespace app_common::webdav
