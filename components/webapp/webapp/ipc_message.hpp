#pragma once
// The IPC wire form between the page bridge and the shell: a request is the JSON text
// {"cmd": name, "args": value}; a reply is {"ok": value} or {"err": value}.
#include <expected>
#include <string>
#include <string_view>

#include "json/value.hpp"

namespace webapp {

struct IpcRequest {
  std::string command;
  json::Value args;  // an empty object when the page gave none
};

// Fails with "invalid IPC message: " and the reason.
std::expected<IpcRequest, std::string> parse_ipc_request(std::string_view text);

std::string ok_reply(const json::Value& value);
std::string err_reply(const json::Value& value);

// The string member `key` of an argument object, or nothing.
const std::string* string_arg(const json::Value& args, std::string_view key);
// A number member, or nothing when absent or not a number.
const json::Value* number_arg(const json::Value& args, std::string_view key);

}  // namespace webapp
