#pragma once
// The platform's document services (pick, save, export, share a presentation, take the launch
// document): the desktop has none of them. Each command reads its arguments, then answers "not
// supported on this platform"; nothing is decoded, read, written or bound.
#include "json/value.hpp"
#include "prisk_shell/command_handler.hpp"

namespace app_prisk_lib::mobile {

bool is_document_service(Command command);
Answer unsupported_document(Command command, const json::Value& args);

}  // namespace app_prisk_lib::mobile
