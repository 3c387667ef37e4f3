#pragma once
// What the shell does with one IPC call of a page, decided without the window system: the commands
// answered at once get their answer here; the remote-storage commands and "window_new" are handed
// back to be run off the main thread, and so are the file commands, which wait on dialogs and disks; a command whose
// body is not built yet is reported as not found, like a name that is no command at all. The calling window's label
// always comes from the window registry that delivered the call, never from the page's message.
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "json/codec.hpp"
#include "json/value.hpp"
#include "prisk_shell/command_names.hpp"
#include "prisk_shell/docs.hpp"
#include "prisk_shell/menu_texts.hpp"
#include "prisk_shell/prisk_state.hpp"
#include "prisk_shell/session_state.hpp"
#include "prisk_shell/smoke.hpp"

namespace app_prisk_lib {

inline constexpr std::string_view kPingAnswer = "Velkora Prisk 3.14159.0";

// The call's answer: the success value, or the error value the page's promise rejects with.
using Answer = std::expected<json::Value, json::Value>;

// The answer holding `v`'s JSON form; a value the writer refuses (a number that is not finite)
// answers the writer's error instead.
template <class T>
Answer answer_of(const T& v) {
  auto value = json::to_value(v);
  if (!value) return std::unexpected(json::Value(value.error().message()));
  return std::move(*value);
}

namespace handling {
struct Answered {
  Answer answer;
};
struct Connector {};  // run the remote-storage command on a worker thread
struct NewWindow {};  // build one new empty document window
struct FileWork {     // run the file command on a worker thread; it may wait on a dialog
  Command command;
};
struct Displays {  // a display command, answered at once by the window system
  Command command;
};
struct SmokeCheck {  // the self-test's report: the backend's checks, then the verdict
  smoke::Report report;
};
struct PrintView {};  // the web engine's print dialog for the calling window
struct PdfService {   // a PDF or document command whose service belongs to the platform
  Command command;
};
}  // namespace handling
using Handling = std::variant<handling::Answered, handling::Connector, handling::NewWindow, handling::FileWork,
                              handling::Displays, handling::PdfService, handling::SmokeCheck, handling::PrintView>;

struct ShellState {
  windows::Docs& docs;
  MenuState& menu;
  SessionState* session;                // none until the setup hook has made it
  windows::Engine engine{};             // the document engine's entry; none answers "dispatch" as not found
  const smoke::Smoke* smoke = nullptr;  // none: the self-test is off
};

// "Command {name} not found"
std::string not_found(std::string_view name);

// Matches the name, checks who may call it, reads the arguments and runs what can run at once.
Handling handle_command(ShellState& shell, std::string_view name, const json::Value& args, std::string_view label);

}  // namespace app_prisk_lib
