#pragma once
// The per-user directory of the session store and the connection records:
// $XDG_DATA_HOME/<identifier>, else $HOME/.local/share/<identifier> (only absolute settings count).
// Without either, a private directory is made afresh under the temporary directory ("velkora-prisk-"
// and six random characters, mode 0700): a fixed shared name there would let another local user read
// the snapshots or plant links in place of the store's files.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app_session/session/error.hpp"

namespace app_common::session {

// The environment settings the choice depends on; none for an unset or empty variable.
struct DataDirEnv {
  std::optional<std::string> xdg_data_home;
  std::optional<std::string> home;
  std::optional<std::string> tmpdir;  // TMPDIR; /tmp when none or relative

  static DataDirEnv from_process();
};

// The directory for `identifier`. The per-user directory is not created here (the stores create it
// when they first write); the private fallback is, since making it is what keeps it private.
[[nodiscard]] std::expected<std::filesystem::path, SessionError> data_dir(std::string_view identifier,
                                                                          const DataDirEnv& env);

}  // namespace app_common::session
