#pragma once
// One running instance per user session: a later start hands its command line and working
// directory to the running instance over the session bus (GtkApplication's uniqueness) and ends.
// A self-test run ("--smoke") is always an instance of its own and never receives files.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

typedef struct _GApplication GApplication;
typedef struct _GApplicationCommandLine GApplicationCommandLine;

namespace app_prisk_lib {
class Shell;
}

namespace app_prisk_lib::launch {

// False in self-test mode.
bool single_instance(std::span<const std::string> args);

// The files named on this process's command line, relative ones taken from its working directory
// (an empty path when that cannot be read, so that they stay relative).
std::vector<std::filesystem::path> own_files(std::span<const std::string> args);
// The process's working directory; an empty path when it cannot be read.
std::filesystem::path working_dir();

// Offers files to the windows: held until start-up has ended, then routed.
void offer(Shell& shell, std::vector<std::filesystem::path> paths);

// A later start's command line in the running instance: its files, relative ones taken from that
// start's working directory; without any, a document window comes forward (or a new one is made).
void second_start(Shell& shell, std::span<const std::string> args, const std::filesystem::path& working_dir);

}  // namespace app_prisk_lib::launch
