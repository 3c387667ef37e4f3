#pragma once
// The per-user folder of the session store and the connection records, made so that only its owner
// may list or read it (mode 0700), whatever the umask: it holds recovery snapshots (whole documents)
// and the connection settings (servers and user names). The folders above it that are missing are
// made 0700 as well (as the desktop's base-directory rules ask), never open to others under a
// permissive umask; folders that exist already keep their mode. A folder itself that an older version
// made open to others is closed again.
#include <expected>
#include <filesystem>

#include "app_session/session/error.hpp"

namespace app_common::session {

[[nodiscard]] std::expected<void, SessionError> make_private_directory(const std::filesystem::path& directory);

}  // namespace app_common::session
