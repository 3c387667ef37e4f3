#pragma once
// The twelve remote-storage commands as the shell's IPC handler calls them: the managed state and
// the call's JSON arguments (an object, members by camelCase key) in, the reply's JSON text or the
// failure out. The commands block (network, files, the Secret Service): the shell runs each on a
// worker thread, never on the window's main loop.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app_storage/connector/error.hpp"
#include "app_storage/connectors_shell/state.hpp"
#include "json/value.hpp"

namespace app_common::connectors_shell {

// An argument that is missing or of the wrong form: the command did not run. It is answered with
// the plain message as a JSON string, not with an error object.
struct ArgumentError {
  std::string message;
  bool operator==(const ArgumentError&) const = default;
};
using CommandFailure = std::variant<ArgumentError, connector::ConnectorError>;
// The reply as JSON text, or the failure.
using CommandResult = std::expected<std::string, CommandFailure>;

// The JSON text that answers a failure: a string for a refused argument, else
// {"kind","status","message"}.
std::string failure_json(const CommandFailure& failure);

CommandResult connector_list(const ConnectorState& state, const json::Value& args);
CommandResult connector_stat(const ConnectorState& state, const json::Value& args);
CommandResult connector_read(const ConnectorState& state, const json::Value& args);
CommandResult connector_write(const ConnectorState& state, const json::Value& args);
CommandResult connector_mkdir(const ConnectorState& state, const json::Value& args);
CommandResult connector_delete(const ConnectorState& state, const json::Value& args);
CommandResult connector_rename(const ConnectorState& state, const json::Value& args);
CommandResult connector_store_load(const ConnectorState& state, const json::Value& args);
CommandResult connector_store_save(const ConnectorState& state, const json::Value& args);
// Secrets may be read back only by document windows (labels from the window registry); any other
// caller gets kind forbidden before the secret store is asked.
bool may_read_secrets(std::string_view caller_label);
CommandResult connector_secret_get(const ConnectorState& state, const json::Value& args, std::string_view caller_label);
CommandResult connector_secret_set(const ConnectorState& state, const json::Value& args);
CommandResult connector_secret_delete(const ConnectorState& state, const json::Value& args);

// Runs the command of that name; none when the name is no remote-storage command.
std::optional<CommandResult> run_connector_command(std::string_view name, const ConnectorState& state,
                                                   const json::Value& args, std::string_view caller_label);

// Base64 in its one canonical form only: what the strict decoder accepts and what encoding the
// result gives back (so no stray bits in the last character). Kind invalid, "invalid base64: {}".
[[nodiscard]] std::expected<std::string, connector::ConnectorError> decode_canonical_base64(std::string_view text);

}  // namespace app_common::connectors_shell
