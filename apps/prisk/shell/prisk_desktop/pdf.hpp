#pragma once
// The PDF commands that the desktop has no service for: "print_pdf" and "share_pdf" read their
// arguments and check the paper, then answer that this platform does not support them.
#include <string_view>

#include "json/value.hpp"
#include "prisk_shell/command_handler.hpp"

namespace app_prisk_lib::pdf {

Answer unsupported_pdf(std::string_view command, const json::Value& args);

}  // namespace app_prisk_lib::pdf
