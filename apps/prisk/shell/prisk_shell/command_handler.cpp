#include "prisk_shell/command_handler.hpp"

#include "app_common/windows/labels.hpp"
#include "prisk_shell/ipc_args.hpp"

namespace app_prisk_lib {
namespace {

using namespace handling;

Answered fail(std::string text) { return {std::unexpected(json::Value(std::move(text)))}; }
Answered ok(json::Value value = nullptr) { return {Answer(std::move(value))}; }

}  // namespace

std::string not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

Handling handle_command(ShellState& shell, std::string_view name, const json::Value& args, std::string_view label) {
  const std::optional<Command> command = match_command(name);
  if (!command) return fail(not_found(name));
  if (document_windows_only(*command) && !app_common::windows::is_document_label(label))
    return fail("Command " + std::string(name) + " not allowed by ACL");
  if (is_connector_command(*command)) return Connector{};

  switch (*command) {
    case Command::Ping:
      return ok(json::Value(std::string(kPingAnswer)));
    case Command::Dispatch: {
      auto request = read_arg<std::string>(args, "request", name);
      if (!request) return fail(std::move(request.error()));
      // The document engine answers requests once it is part of the shell.
      return fail(not_found(name));
    }
    case Command::SetCloseGuard: {
      auto on = read_arg<bool>(args, "on", name);
      if (!on) return fail(std::move(on.error()));
      shell.docs.doc(label)->close_guard.exchange(*on);
      return ok();
    }
    case Command::CloseCancelled:
      shell.docs.close_cancelled(label);
      return ok();
    case Command::MenuTexts: {
      auto texts = read_arg<app_prisk_lib::MenuTexts>(args, "texts", name);
      if (!texts) return fail(std::move(texts.error()));
      shell.menu.store(*texts);
      return ok();
    }
    case Command::WindowNew:
      return NewWindow{};
    default:
      return fail(not_found(name));
  }
}

}  // namespace app_prisk_lib
