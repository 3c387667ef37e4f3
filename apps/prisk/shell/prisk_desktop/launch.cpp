#include "prisk_desktop/launch.hpp"

#include <algorithm>

#include "app_session/launch/args.hpp"
#include "prisk_desktop/shell.hpp"

namespace app_prisk_lib::launch {

bool single_instance(std::span<const std::string> args) { return std::ranges::find(args, "--smoke") == args.end(); }

std::filesystem::path working_dir() {
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (ec) cwd.clear();
  return cwd;
}

std::vector<std::filesystem::path> own_files(std::span<const std::string> args) {
  return app_common::launch::paths_from_args(args, working_dir());
}

void offer(Shell& shell, std::vector<std::filesystem::path> paths) { shell.offer(std::move(paths)); }

void second_start(Shell& shell, std::span<const std::string> args, const std::filesystem::path& working_dir) {
  std::vector<std::filesystem::path> paths = app_common::launch::paths_from_args(args, working_dir);
  if (paths.empty()) shell.desktop().reopen();
  offer(shell, std::move(paths));
}

}  // namespace app_prisk_lib::launch
