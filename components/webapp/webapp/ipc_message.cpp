#include "webapp/ipc_message.hpp"

#include "json/text_source.hpp"
#include "json/writer.hpp"

namespace webapp {

namespace {
// The same bound as requests to the document engine; deeper values are refused, not recursed.
constexpr std::size_t max_depth = 127;

std::string reply(std::string_view key, const json::Value& value) {
  std::string out;
  json::Writer w(out);
  w.begin_object();
  w.key(key);
  w.value(value);
  w.end_object();
  return out;
}
}  // namespace

std::expected<IpcRequest, std::string> parse_ipc_request(std::string_view text) {
  auto value = json::parse(text, max_depth);
  if (!value) return std::unexpected("invalid IPC message: " + value.error().message());
  if (!value->is_object()) return std::unexpected("invalid IPC message: not an object");
  const json::Value* cmd = value->find("cmd");
  if (!cmd || !cmd->is_string()) return std::unexpected("invalid IPC message: `cmd` must be a string");
  IpcRequest request{cmd->as_string(), json::Value(json::Value::Object{})};
  if (const json::Value* args = value->find("args"); args && !args->is_null()) request.args = *args;
  return request;
}

std::string ok_reply(const json::Value& value) { return reply("ok", value); }
std::string err_reply(const json::Value& value) { return reply("err", value); }

const std::string* string_arg(const json::Value& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  const json::Value* v = args.find(key);
  return v && v->is_string() ? &v->as_string() : nullptr;
}

const json::Value* number_arg(const json::Value& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  const json::Value* v = args.find(key);
  return v && v->is_number() ? v : nullptr;
}

}  // namespace webapp
