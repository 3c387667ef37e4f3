#pragma once
// Reading the motion-path text of an animation ("M 0 0 L 0.25 0 E") into path commands.
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "model_prisk/motion/path_cmd.hpp"

namespace model_prisk::motion {

// The commands of the text, never empty (they begin with a MoveTo), or the first error as a
// message: "empty motion path", "motion path must start with a command", "motion path must start
// with M", "motion path command C needs 6 numbers", "bad number \"1.2.3\" in motion path",
// "unexpected 'H' in motion path".
//
// The whole text is cut into tokens first, so a character error anywhere, also after the end mark,
// is reported before any error of the command sequence.
std::expected<std::vector<PathCmd>, std::string> parse_path(std::string_view text);

}  // namespace model_prisk::motion
