/*
 * Decides what one IPC call leads to, returning either a finished answer or a tag that tells the
 * caller which work to run. handle_command resolves the name, applies the window check, sorts out
 * connector, file and session commands, and leaves the rest to its own switch. The tags for
 * connector, file, PDF and display work carry no arguments, which stay unread here. State comes in
 * through ShellState, whose session, engine and smoke entries may be unset and are tested before
 * use.
 */
#include "prisk_shell/command_handler.hpp"

#include <algorithm>

#include "app_session/launch/openable.hpp"
#include "app_session/windows/labels.hpp"
#include "json/json.hpp"
#include "prisk_shell/dispatch.hpp"
#include "prisk_shell/file_commands.hpp"
#include "prisk_shell/ipc_args.hpp"

namespace app_prisk_lib {
namespace {

using namespace handling;

Answered fail(std::string text) { return {std::unexpected(json::Value(std::move(text)))}; }
Answered ok(json::Value value = nullptr) { return {Answer(std::move(value))}; }

// An error becomes its JSON form, a void success becomes null, and a value goes through answer_of,
// which can still turn it into an error when it cannot be written.
template <class T>
Answered answer(FileResult<T> r) {
  if (!r) return {std::unexpected(r.error().to_json())};
  if constexpr (std::is_void_v<T>) return ok();
  else return {answer_of(*r)};
}

// Must name the same commands as session_command handles: the default branch there treats whatever
// else arrives as RecoveryRemove.
bool touches_session(Command c) {
  switch (c) {
    case Command::RecentList:
    case Command::RecoveryGet:
    case Command::RecoveryPut:
    case Command::RecoveryList:
    case Command::RecoveryRemove: return true;
    default: return false;
  }
}

// The five recent-list and recovery commands; each store operation takes the store's lock alone.
Answered session_command(ShellState& shell, Command command, std::string_view name, const json::Value& args,
                         std::string_view label) {
  // handle_command has already refused the call when the session is null.
  SessionState& session = *shell.session;
  switch (command) {
    case Command::RecentList: return answer(session.recent_list());
    case Command::RecoveryGet: {
      auto id = read_arg<std::string>(args, "id", name);
      if (!id) return fail(std::move(id.error()));
      return answer(session.recovery_get(*id));
    }
    case Command::RecoveryPut: {
      auto entry = read_arg<RecoveryEntry>(args, "entry", name);
      if (!entry) return fail(std::move(entry.error()));
      auto own = read_optional_arg<bool>(args, "fromDocument", name);
      if (!own) return fail(std::move(own.error()));
      // The window owns the id from here on, also when the id is refused or the write fails.
      shell.docs.own_recovery(entry->id, std::string(label));
      // "fromDocument": the snapshot is the window's document as its engine holds it now, taken
      // here so that its text never crosses to the page and back.
      if (own->value_or(false)) {
        // Revision and text are taken inside one with_host call so that they describe the same
        // state of the document; both replace what the page sent in the entry.
        auto taken = shell.docs.doc(label)->state.with_host([&](windows::EngineHost& host) {
          entry->revision = host.revision();
          return json::try_to_text(host.document().presentation);
        });
        // Leaves before the store is asked to write, so a snapshot that cannot be made does not
        // replace an earlier one.
        if (!taken) return fail("cannot write the snapshot: " + taken.error().text());
        entry->json = std::move(*taken);
      }
      return answer(session.recovery_put(*entry));
    }
    case Command::RecoveryList: {
      // Ids that belong to other windows are taken out of the list, so this page is not offered a
      // snapshot another window owns. A failed listing passes through as its error.
      const std::vector<std::string> others = shell.docs.recovery_of_others(label);
      auto list = session.recovery_list();
      if (list)
        std::erase_if(*list,
                      [&](const RecoveryInfo& info) { return std::ranges::find(others, info.id) != others.end(); });
      return answer(std::move(list));
    }
    default: {
      auto id = read_arg<std::string>(args, "id", name);
      if (!id) return fail(std::move(id.error()));
      return answer(session.recovery_remove(*id));
    }
  }
}

}  // namespace

std::string not_found(std::string_view name) { return "Command " + std::string(name) + " not found"; }

Handling handle_command(ShellState& shell, std::string_view name, const json::Value& args, std::string_view label) {
  const std::optional<Command> command = match_command(name);
  if (!command) return fail(not_found(name));
  // Comes before the connector, file and session branches because restricted commands are among
  // them: connector_secret_get is both a connector command and for document windows only, and must
  // not reach the Connector return from another window.
  if (document_windows_only(*command) && !app_common::windows::is_document_label(label))
    return fail("Command " + std::string(name) + " not allowed by ACL");
  if (is_connector_command(*command)) return Connector{};
  if (is_file_command(*command)) return FileWork{*command};
  if (touches_session(*command)) {
    if (!shell.session) return fail("state `SessionState` is not managed for command `" + std::string(name) + "`");
    return session_command(shell, *command, name, args, label);
  }

  switch (*command) {
    case Command::Ping: return ok(json::Value(std::string(kPingAnswer)));
    case Command::Dispatch: {
      auto request = read_arg<std::string>(args, "request", name);
      if (!request) return fail(std::move(request.error()));
      // The request is read first, so a malformed call reports its argument even when there is no
      // engine.
      if (!shell.engine) return fail(not_found(name));
      // The engine's failures are inside the reply text; the call itself succeeds.
      return ok(
          json::Value(dispatch(*request, windows::CurrentDoc::of(shell.docs, label), shell.engine, shell.session)));
    }
    case Command::SmokeReport: {
      auto report = smoke::read_report(args, name);
      if (!report) return fail(std::move(report.error()));
      // With the self-test off, a well-formed report is accepted and dropped, so the page sees
      // success.
      if (!shell.smoke || !shell.smoke->enabled()) return ok();
      return SmokeCheck{std::move(*report)};
    }
    case Command::PrintWebview: return PrintView{};
    case Command::SetCloseGuard: {
      auto on = read_arg<bool>(args, "on", name);
      if (!on) return fail(std::move(on.error()));
      shell.docs.doc(label)->close_guard.exchange(*on);
      return ok();
    }
    case Command::CloseCancelled: shell.docs.close_cancelled(label); return ok();
    case Command::MenuTexts: {
      auto texts = read_arg<app_prisk_lib::MenuTexts>(args, "texts", name);
      if (!texts) return fail(std::move(texts.error()));
      shell.menu.store(*texts);
      return ok();
    }
    case Command::LaunchPending:
      return ok(json::Value(shell.docs.doc(label)->queue.has_openable(app_common::launch::presentation_extensions)));
    case Command::PrintPdf:
    case Command::SharePdf:
    case Command::ExportPdf:
    case Command::OpenDocument:
    case Command::SaveDocument:
    case Command::ExportDocument:
    case Command::ShareDocument:
    case Command::TakeLaunchDocument: return PdfService{*command};
    case Command::ShowMonitors:
    case Command::ShowSwapDisplays: return Displays{*command};
    case Command::WindowNew: return NewWindow{};
    default: return fail(not_found(name));
  }
}

}  // namespace app_prisk_lib
