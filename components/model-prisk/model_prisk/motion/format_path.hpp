#pragma once
// Writing motion paths in their normal form: upper-case absolute commands separated by single
// spaces, numbers with at most five decimals, and the end mark " E".
#include <span>
#include <string>

#include "model_prisk/motion/path_cmd.hpp"

namespace model_prisk::motion {

// "M 0 0 C 0.069 0 0.125 0.056 0.125 0.125 Z E"; an empty list gives " E".
std::string format_path(std::span<const PathCmd> commands);

// One coordinate: rounded half away from zero to five decimals, trailing zeros and a trailing point
// removed; "0" for anything that rounds to zero, without a sign (1/3 gives "0.33333", 100 gives
// "100", -0.0000049 gives "0").
std::string num(double v);

}  // namespace model_prisk::motion
