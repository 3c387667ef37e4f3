// connector_stdio: the shell's remote-storage commands over standard input and output, against a
// real WebDAV server, for the web page's tests. It starts the Apache fixture on loopback (https
// with a test CA of its own, which its HTTP client trusts; plain http beside it; Basic
// authentication) and prints the addresses on its first line:
//   {"https":…,"http":…,"ca":…,"username":…,"password":…}
// Then each line read is one {"cmd","args"} call and each line written the shell's reply to it,
// {"ok":…} or {"err":…}, as the shell's own command runner gives it for the main window, over a
// scratch data folder and secrets kept in memory. When its input ends it stops the server and
// removes both folders.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "app_storage/connectors_shell/commands.hpp"
#include "app_storage/connectors_shell/secret_store.hpp"
#include "app_storage/connectors_shell/state.hpp"
#include "app_storage/connectors_shell/storage_err.hpp"
#include "base/try.hpp"
#include "dav_testing/dav_server.hpp"
#include "json/json.hpp"

namespace {

namespace cs = app_common::connectors_shell;
using app_common::connector::ConnectorError;

// The keyring of the relay: the desktop's own Secret Service has tests of its own.
class MemorySecrets final : public cs::SecretStore {
 public:
  std::expected<std::optional<std::string>, ConnectorError> get(std::string_view id) const override {
    TRY(cs::check_secret_id(id));
    const std::scoped_lock lock(m_);
    const auto found = secrets_.find(std::string(id));
    return found == secrets_.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  std::expected<void, ConnectorError> set(std::string_view id, std::string_view secret) const override {
    TRY(cs::check_secret_id(id));
    const std::scoped_lock lock(m_);
    secrets_.insert_or_assign(std::string(id), std::string(secret));
    return {};
  }
  std::expected<void, ConnectorError> remove(std::string_view id) const override {
    TRY(cs::check_secret_id(id));
    const std::scoped_lock lock(m_);
    secrets_.erase(std::string(id));
    return {};
  }

 private:
  mutable std::mutex m_;
  mutable std::map<std::string, std::string, std::less<>> secrets_;
};

std::string quoted(const std::string& text) { return json::to_text(json::Value(text)); }

// One call's reply line, as the shell answers the page.
std::string answer(const cs::ConnectorState& state, std::string_view line) {
  const auto call = json::parse(line);
  if (!call || !call->is_object()) return R"({"err":"a call is one JSON object {cmd, args}"})";
  const json::Value* cmd = call->find("cmd");
  if (!cmd || !cmd->is_string()) return R"({"err":"a call names its command in \"cmd\""})";
  const json::Value* given = call->find("args");
  const json::Value args = given && !given->is_null() ? *given : json::Value(json::Value::Object{});
  try {
    const auto result = cs::run_connector_command(cmd->as_string(), state, args, "main");
    if (!result) return R"({"err":)" + quoted("unknown command " + cmd->as_string()) + "}";
    if (*result) return R"({"ok":)" + **result + "}";
    return R"({"err":)" + cs::failure_json(result->error()) + "}";
  } catch (const std::exception& e) {
    return R"({"err":)" + cs::failure_json(cs::storage_err(e.what())) + "}";
  }
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  dav_testing::DavServer server;
  if (!server.start()) {
    std::cerr << "connector_stdio: the WebDAV server did not start: " << server.failure << '\n';
    server.stop();
    return 1;
  }
  char scratch[] = "/tmp/velkora-connectors-XXXXXX";
  if (!mkdtemp(scratch)) {
    std::cerr << "connector_stdio: mkdtemp failed\n";
    server.stop();
    return 1;
  }
  int status = 0;
  {
    app_common::webdav::HttpOptions options;
    options.ca_file = server.ca_file();
    options.proxy = app_common::webdav::Proxy::None;
    const cs::ConnectorState state(scratch, options, std::make_shared<MemorySecrets>());
    std::cout << R"({"https":)" << quoted(server.https_base()) << R"(,"http":)" << quoted(server.http_base())
              << R"(,"ca":)" << quoted(server.ca_file()) << R"(,"username":"alice","password":"s3cret"})" << '\n'
              << std::flush;
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) continue;
      // Replies are JSON texts, which never hold a raw line feed.
      std::cout << answer(state, line) << '\n' << std::flush;
    }
    if (!std::cout) status = 1;
  }
  server.stop();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  return status;
}
