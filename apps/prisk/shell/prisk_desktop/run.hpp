#pragma once
// The program's spine: builds the application context on a thread of its own (8 MiB of stack),
// assembles the shell in its fixed order, offers the command line's files (held until start-up
// ends), and runs the GTK main loop. Answers the process's exit code.
#include "prisk_shell/asset_table.hpp"

namespace app_prisk_lib {

int run(const AssetTable& assets, int argc, char** argv);

}  // namespace app_prisk_lib
