/*
 * Answers the frontend's remote-storage commands: reads the JSON arguments, does the work through
 * a WebDAV client, the connector store or the secret store, and writes the reply as JSON text.
 * run_connector_command picks the function by name. Each function reads its arguments first, and
 * TRY ends it at the first failure, so a refused argument is reported before the operation itself
 * starts. Argument failures and connector errors travel in the same variant up to failure_json,
 * which gives them different JSON forms.
 */
#include "app_storage/connectors_shell/commands.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "app_session/windows/labels.hpp"
#include "app_storage/connectors_shell/dav_ops.hpp"
#include "base/base64.hpp"
#include "base/quoted.hpp"
#include "base/try.hpp"
#include "json/json.hpp"

namespace app_common::connectors_shell {

using connector::ConnectorErrorKind;
using connector::ConnectorTarget;

namespace {

// The error side is the variant, so a function with this result can pass on a refused argument as
// well as a ConnectorError.
template <class T>
using Arg = std::expected<T, CommandFailure>;

ArgumentError refused(std::string_view key, std::string_view why) {
  return ArgumentError{"invalid argument " + base::quoted(key) + ": " + std::string(why)};
}

// An argument that may be absent or null.
template <class T>
Arg<std::optional<T>> optional_arg(const json::Value& args, std::string_view key) {
  if (!args.is_object()) return std::unexpected(ArgumentError{"the arguments are not an object"});
  const json::Value* v = args.find(key);
  // Absent and null both give an empty optional, which is not a failure. A value of the wrong form
  // does fail, even for an optional argument.
  if (!v || v->is_null()) return std::optional<T>();
  auto read = json::from_value<T>(*v);
  if (!read) return std::unexpected(refused(key, read.error().text()));
  return std::optional<T>(std::move(*read));
}

// Built on optional_arg, so an explicit null for a required argument is reported as missing, not
// as the wrong form.
template <class T>
Arg<T> arg(const json::Value& args, std::string_view key) {
  auto value = TRY(optional_arg<T>(args, key));
  if (!value) return std::unexpected(ArgumentError{"missing argument " + base::quoted(key)});
  return std::move(*value);
}

template <class T>
std::string reply(const T& value) {
  return json::to_text(value);
}
// Chosen over the template for an optional string, such as the entity tag from dav_write; an empty
// one is answered with null.
std::string reply(const std::optional<std::string>& value) { return value ? json::to_text(*value) : "null"; }
constexpr std::string_view kNull = "null";

// Reads the target anew and asks the state for a client on each call, so no login is carried over
// here from one command to the next. The target may be refused as an argument, or the state may
// refuse to make a client from it; callers see either as their own failure.
Arg<webdav::WebDavClient> client_for(const ConnectorState& state, const json::Value& args) {
  const ConnectorTarget target = TRY(arg<ConnectorTarget>(args, "target"));
  return TRY(state.client(target));
}

}  // namespace

std::string failure_json(const CommandFailure& failure) {
  if (const auto* argument = std::get_if<ArgumentError>(&failure)) return json::to_text(argument->message);
  // The variant has just two alternatives, so this get cannot meet another type once the test
  // above has failed.
  return json::to_text(std::get<connector::ConnectorError>(failure));
}

std::expected<std::string, connector::ConnectorError> decode_canonical_base64(std::string_view text) {
  const auto invalid = [](std::string why) {
    return std::unexpected(connector::connector_error(ConnectorErrorKind::Invalid, "invalid base64: " + why));
  };
  auto bytes = base::base64_decode(text);
  if (!bytes) return invalid(bytes.error().message());
  // Several texts can stand for the same bytes: "QQ==" and "QR==" differ only in bits that a
  // decoder drops. Encoding the single byte again gives "QQ==", so "QR==" is refused here.
  if (base::base64_encode(*bytes) != text) return invalid("non-zero bits left over in the last character");
  // Built from the iterator range, so NUL bytes in the content do not cut it short.
  return std::string(bytes->begin(), bytes->end());
}

// The path is read before the target, so when both are missing the message names "path". The other
// commands that use client_for keep this order.
CommandResult connector_list(const ConnectorState& state, const json::Value& args) {
  const std::string path = TRY(arg<std::string>(args, "path"));
  const auto client = TRY(client_for(state, args));
  return reply(TRY(dav_list(client, path)));
}

CommandResult connector_stat(const ConnectorState& state, const json::Value& args) {
  const std::string path = TRY(arg<std::string>(args, "path"));
  const auto client = TRY(client_for(state, args));
  return reply(TRY(client.stat(path)));
}

CommandResult connector_read(const ConnectorState& state, const json::Value& args) {
  const std::string path = TRY(arg<std::string>(args, "path"));
  const auto client = TRY(client_for(state, args));
  return reply(TRY(dav_read(client, path)));
}

// Reads all its arguments itself instead of using client_for, because the base64 check has to fall
// between reading the target and making the client.
CommandResult connector_write(const ConnectorState& state, const json::Value& args) {
  const ConnectorTarget target = TRY(arg<ConnectorTarget>(args, "target"));
  const std::string path = TRY(arg<std::string>(args, "path"));
  const std::string base64 = TRY(arg<std::string>(args, "bytesBase64"));
  // Without "ifMatch" and "ifNoneMatch" the condition stays empty, and dav_write then sends
  // neither precondition header.
  WriteCondition condition;
  condition.if_match = TRY(optional_arg<std::string>(args, "ifMatch"));
  condition.if_none_match = TRY(optional_arg<bool>(args, "ifNoneMatch")).value_or(false);
  // The bytes are checked before the target is even looked at.
  std::string bytes = TRY(decode_canonical_base64(base64));
  const auto client = TRY(state.client(target));
  return reply(TRY(dav_write(client, path, std::move(bytes), condition)));
}

// Success carries no data, so the reply is the JSON text null. The other commands without a result
// answer the same way.
CommandResult connector_mkdir(const ConnectorState& state, const json::Value& args) {
  const std::string path = TRY(arg<std::string>(args, "path"));
  const auto client = TRY(client_for(state, args));
  TRY(dav_mkdir(client, path));
  return std::string(kNull);
}

CommandResult connector_delete(const ConnectorState& state, const json::Value& args) {
  const std::string path = TRY(arg<std::string>(args, "path"));
  const auto client = TRY(client_for(state, args));
  TRY(dav_delete(client, path));
  return std::string(kNull);
}

CommandResult connector_rename(const ConnectorState& state, const json::Value& args) {
  const std::string from = TRY(arg<std::string>(args, "from"));
  const std::string to = TRY(arg<std::string>(args, "to"));
  // Replacing an existing destination must be asked for: an absent or null "overwrite" counts as
  // false.
  const bool overwrite = TRY(optional_arg<bool>(args, "overwrite")).value_or(false);
  const auto client = TRY(client_for(state, args));
  TRY(dav_rename(client, from, to, overwrite));
  return std::string(kNull);
}

// The arguments are ignored, but the parameter has to stay so that the function fits the Plain
// pointer type of the command table.
CommandResult connector_store_load(const ConnectorState& state, const json::Value&) { return reply(TRY(state.load())); }

// The "json" argument is itself a string holding JSON text, not a nested object, and goes to the
// state as that string.
CommandResult connector_store_save(const ConnectorState& state, const json::Value& args) {
  const std::string text = TRY(arg<std::string>(args, "json"));
  TRY(state.save(text));
  return std::string(kNull);
}

bool may_read_secrets(std::string_view caller_label) { return windows::is_document_label(caller_label); }

CommandResult connector_secret_get(const ConnectorState& state, const json::Value& args,
                                   std::string_view caller_label) {
  const std::string id = TRY(arg<std::string>(args, "id"));
  // The id is read first, so a call without one gets the argument error whatever window it comes
  // from.
  if (!may_read_secrets(caller_label))
    return std::unexpected(
        connector::connector_error(ConnectorErrorKind::Forbidden, "only document windows may read secrets"));
  return reply(TRY(state.secrets()->get(id)));
}

CommandResult connector_secret_set(const ConnectorState& state, const json::Value& args) {
  const std::string id = TRY(arg<std::string>(args, "id"));
  const std::string secret = TRY(arg<std::string>(args, "secret"));
  TRY(state.secrets()->set(id, secret));
  return std::string(kNull);
}

CommandResult connector_secret_delete(const ConnectorState& state, const json::Value& args) {
  const std::string id = TRY(arg<std::string>(args, "id"));
  TRY(state.secrets()->remove(id));
  return std::string(kNull);
}

std::optional<CommandResult> run_connector_command(std::string_view name, const ConnectorState& state,
                                                   const json::Value& args, std::string_view caller_label) {
  using Plain = CommandResult (*)(const ConnectorState&, const json::Value&);
  // The size must match the number of entries. More entries do not compile; fewer leave entries
  // with an empty name and a null function pointer, which an empty command name would match and
  // call.
  static constexpr std::array<std::pair<std::string_view, Plain>, 11> kPlain{{
      {"connector_list", connector_list},
      {"connector_stat", connector_stat},
      {"connector_read", connector_read},
      {"connector_write", connector_write},
      {"connector_mkdir", connector_mkdir},
      {"connector_delete", connector_delete},
      {"connector_rename", connector_rename},
      {"connector_store_load", connector_store_load},
      {"connector_store_save", connector_store_save},
      {"connector_secret_set", connector_secret_set},
      {"connector_secret_delete", connector_secret_delete},
  }};
  // Kept out of the table because it alone needs the caller's label and so has another signature.
  if (name == "connector_secret_get") return connector_secret_get(state, args, caller_label);
  for (const auto& [command, run] : kPlain)
    if (command == name) return run(state, args);
  // An empty optional means that the name is not handled here. A command that ran and failed comes
  // back as a filled optional holding the failure.
  return std::nullopt;
}

}  // namespace app_common::connectors_shell
