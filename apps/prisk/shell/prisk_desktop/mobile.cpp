#include "prisk_desktop/mobile.hpp"

#include "prisk_shell/file_error.hpp"
#include "prisk_shell/ipc_args.hpp"
#include "velkora_mobile/error.hpp"

namespace app_prisk_lib::mobile {
namespace {

// The first argument that does not read, if any.
std::optional<std::string> unreadable(Command command, const json::Value& args) {
  const std::string_view name = command_name(command);
  const bool named = command != Command::OpenDocument && command != Command::TakeLaunchDocument;
  if (!named) return std::nullopt;
  if (auto a = read_arg<std::string>(args, "suggestedName", name); !a) return a.error();
  if (auto a = read_arg<std::string>(args, "bytesBase64", name); !a) return a.error();
  if (command == Command::SaveDocument)
    if (auto a = read_arg<bool>(args, "saveAs", name); !a) return a.error();
  return std::nullopt;
}

}  // namespace

bool is_document_service(Command command) {
  switch (command) {
    case Command::OpenDocument:
    case Command::SaveDocument:
    case Command::ExportDocument:
    case Command::ShareDocument:
    case Command::TakeLaunchDocument: return true;
    default: return false;
  }
}

Answer unsupported_document(Command command, const json::Value& args) {
  if (auto refused = unreadable(command, args)) return std::unexpected(json::Value(std::move(*refused)));
  return std::unexpected(FileError::mobile_bridge(velkora_mobile::error::Error::unsupported().message()).to_json());
}

}  // namespace app_prisk_lib::mobile
