#pragma once
// The plugin as the desktop has it: its name, and the script that tells every page that PDF output
// through the shell is there. The page global it defines can be neither deleted, redefined nor
// overwritten, and is not listed among the window's properties.
#include <string_view>

namespace velkora_mobile {

inline constexpr std::string_view kPluginName = "velkora-mobile";
inline constexpr std::string_view kInitScript =
    R"(Object.defineProperty(window, "__VELKORA_PDF__", { value: true, configurable: false });)";

}  // namespace velkora_mobile
