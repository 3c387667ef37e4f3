/*
 * Chooses the data directory from settings captured beforehand, trying each in turn and making a
 * fresh temporary directory as the last resort. Only that last step touches the file system, and
 * it gives a different directory on each call, so a caller must keep the result.
 */
#include "app_session/session/data_dir.hpp"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace app_common::session {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> variable(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

// A relative value counts as unset, so "data" falls through to the next choice.
std::optional<fs::path> absolute_setting(const std::optional<std::string>& v) {
  if (!v || v->empty() || v->front() != '/') return std::nullopt;
  return fs::path(*v);
}

}  // namespace

DataDirEnv DataDirEnv::from_process() { return {variable("XDG_DATA_HOME"), variable("HOME"), variable("TMPDIR")}; }

std::expected<fs::path, SessionError> data_dir(std::string_view identifier, const DataDirEnv& env) {
  if (auto base = absolute_setting(env.xdg_data_home)) return *base / identifier;
  if (auto home = absolute_setting(env.home)) return *home / ".local" / "share" / identifier;
  const fs::path tmp = absolute_setting(env.tmpdir).value_or(fs::path("/tmp"));
  // mkdtemp replaces the six X characters in place, so this must be a writable buffer, and it
  // holds the real name afterwards.
  std::string pattern = (tmp / "velkora-prisk-XXXXXX").string();
  // mkdtemp makes the directory with mode 0700 and fails rather than reuse an existing name.
  if (!::mkdtemp(pattern.data())) return std::unexpected(SessionError::io({errno, std::generic_category()}));
  return fs::path(pattern);
}

}  // namespace app_common::session
