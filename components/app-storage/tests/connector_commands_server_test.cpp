// The remote-storage file commands, JSON in and out, against a real Apache httpd (dav_server.hpp).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app_storage/connectors_shell/commands.hpp"
#include "dav_server.hpp"
#include "json/json.hpp"
#include "temp_dir.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::connectors_shell;
using app_common::connector::ConnectorError;
using app_common::connector::ConnectorErrorKind;
using dav_testing::DavEnvironment;
using dav_testing::DavServer;

class ConnectorCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    server = DavEnvironment::server();
    ASSERT_NE(server, nullptr) << DavEnvironment::failure();
    app_common::webdav::HttpOptions o;
    o.ca_file = server->ca_file();
    o.proxy = app_common::webdav::Proxy::None;
    state.emplace(dir.path(), o);
  }

  std::string target(std::string_view root = "") const {
    return R"({"baseUrl":")" + server->https_base() + R"(","rootPath":")" + std::string(root) +
           R"(","auth":{"kind":"basic","username":"alice","password":"s3cret"}})";
  }
  // Runs a command whose arguments are `members` plus the target.
  CommandResult run(std::string_view command, std::string_view members, std::string_view root = "") const {
    const std::string text = "{\"target\":" + target(root) + (members.empty() ? "" : ",") + std::string(members) + "}";
    return *run_connector_command(command, *state, *json::parse(text), "main");
  }
  std::string ok(std::string_view command, std::string_view members) const {
    const auto r = run(command, members);
    EXPECT_TRUE(r) << command << " " << members << ": " << (r ? "" : failure_json(r.error()));
    return r ? *r : "";
  }
  static ConnectorError failed(const CommandResult& r) {
    EXPECT_FALSE(r);
    if (r || !std::holds_alternative<ConnectorError>(r.error())) return {};
    return std::get<ConnectorError>(r.error());
  }
  // Waits until Apache has logged a request for `marker`, so that every earlier request is logged.
  std::string log_through(std::string_view marker) const {
    (void)run("connector_read", "\"path\":\"/" + std::string(marker) + "\"");
    return DavServer::wait_for(marker, &DavServer::access_log, *server);
  }

  DavServer* server = nullptr;
  session_testing::TempDir dir;
  std::optional<ConnectorState> state;
};

TEST_F(ConnectorCommandsTest, FilesAndFolders) {
  EXPECT_EQ(ok("connector_mkdir", R"("path":"/cmd")"), "null");
  const ConnectorError taken = failed(run("connector_mkdir", R"("path":"/cmd")"));
  EXPECT_EQ(taken,
            (ConnectorError{ConnectorErrorKind::Conflict, 405, "a file or folder with this name already exists"}));
  EXPECT_EQ(ok("connector_list", R"("path":"/cmd")"), "[]");
  const std::string root = ok("connector_list", R"("path":"/")");
  EXPECT_NE(root.find(R"("name":"cmd","path":"/cmd","kind":"folder")"), std::string::npos) << root;
  EXPECT_EQ(root.find(R"("path":"/")"), std::string::npos) << "the root itself is not listed: " << root;

  const std::string tag = ok("connector_write", R"("path":"/cmd/a.txt","bytesBase64":"aGVsbG8=")");
  EXPECT_TRUE(tag.starts_with("\"")) << "the tag comes from a status query when the PUT has none: " << tag;
  EXPECT_EQ(ok("connector_read", R"("path":"/cmd/a.txt")"), R"({"bytesBase64":"aGVsbG8=","etag":)" + tag + "}");
  EXPECT_EQ(ok("connector_write", R"("path":"/cmd/empty","bytesBase64":"")").substr(0, 1), "\"");
  EXPECT_TRUE(ok("connector_read", R"("path":"/cmd/empty")").starts_with(R"({"bytesBase64":"",)"));

  const std::string listed = ok("connector_list", R"("path":"/cmd/")");
  EXPECT_NE(listed.find(R"("name":"a.txt","path":"/cmd/a.txt","kind":"file","size":5.0)"), std::string::npos) << listed;
  EXPECT_EQ(listed.find(R"("path":"/cmd")"), std::string::npos) << "the folder itself is not listed: " << listed;
  EXPECT_EQ(ok("connector_stat", R"("path":"/cmd")").find(R"("kind":"folder")") != std::string::npos, true);

  EXPECT_EQ(ok("connector_rename", R"("from":"/cmd/a.txt","to":"/cmd/b.txt")"), "null");
  EXPECT_EQ(failed(run("connector_rename", R"("from":"/cmd/b.txt","to":"/cmd/empty")")),
            (ConnectorError{ConnectorErrorKind::Conflict, 412, "MOVE failed: HTTP 412"}));
  EXPECT_EQ(ok("connector_rename", R"("from":"/cmd/b.txt","to":"/cmd/empty","overwrite":true)"), "null");
  EXPECT_EQ(failed(run("connector_read", R"("path":"/cmd/b.txt")")).kind, ConnectorErrorKind::NotFound);

  EXPECT_EQ(ok("connector_delete", R"("path":"/cmd")"), "null");
  const std::string log = log_through("marker-delete");
  EXPECT_NE(log.find("\"DELETE /dav/cmd HTTP/1.1\" 204"), std::string::npos) << log;
  EXPECT_NE(log.find("\"MKCOL /dav/cmd/ HTTP/1.1\" 201"), std::string::npos) << log;
  EXPECT_NE(log.find("\"MOVE /dav/cmd/b.txt HTTP/1.1\" 412"), std::string::npos) << log;
}

TEST_F(ConnectorCommandsTest, ConditionalWrites) {
  const std::string first = ok("connector_write", R"("path":"/cond.txt","bytesBase64":"MQ==","ifNoneMatch":true)");
  const ConnectorError conflict{ConnectorErrorKind::Conflict, 412, "PUT failed: HTTP 412"};
  EXPECT_EQ(failed(run("connector_write", R"("path":"/cond.txt","bytesBase64":"Mg==","ifNoneMatch":true)")), conflict);
  EXPECT_EQ(failed(run("connector_write", R"("path":"/cond.txt","bytesBase64":"Mg==","ifMatch":"\"deadbeef\"")")),
            conflict);

  // Saving again at once with the tag the last write gave: the server still hands out a weak tag.
  ASSERT_TRUE(first.starts_with("\"W/")) << first;
  const std::string second = ok("connector_write", R"("path":"/cond.txt","bytesBase64":"Mw==","ifMatch":)" + first);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(failed(run("connector_write", R"("path":"/cond.txt","bytesBase64":"NA==","ifMatch":)" + first)), conflict)
      << "a stale weak tag still conflicts";

  // Once the tag has turned strong it goes as If-Match, and still matches.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  const std::string read = ok("connector_read", R"("path":"/cond.txt")");
  const std::string strong = json::to_text(json::parse(read)->find("etag")->as_string());
  ASSERT_FALSE(strong.starts_with("\"W/")) << read;
  ok("connector_write", R"("path":"/cond.txt","bytesBase64":"NQ==","ifMatch":)" + strong);
  EXPECT_TRUE(ok("connector_read", R"("path":"/cond.txt")").starts_with(R"({"bytesBase64":"NQ==",)"));
}

TEST_F(ConnectorCommandsTest, RefusedBeforeAnyRequest) {
  for (std::string_view base64 : {"Zh==", "Zm9v\nYmFy", "Zg="}) {
    const std::string members =
        R"("path":"/never-sent.bin","bytesBase64":")" + json::to_text(std::string(base64)).substr(1);
    const ConnectorError e = failed(run("connector_write", members));
    EXPECT_EQ(e.kind, ConnectorErrorKind::Invalid) << base64;
    EXPECT_TRUE(e.message.starts_with("invalid base64: ")) << e.message;
    // Even with a target that could not be used.
    const std::string bad = R"({"target":{"baseUrl":"ftp://h","auth":{"kind":"none"}},)" + members + "}";
    const auto r = connector_write(*state, *json::parse(bad));
    ASSERT_FALSE(r);
    EXPECT_TRUE(std::get<ConnectorError>(r.error()).message.starts_with("invalid base64: "));
  }
  for (std::string_view path : {"/", "", "/./", "//"}) {
    const ConnectorError e =
        failed(run("connector_delete", "\"path\":" + json::to_text(std::string(path)), "/root-kept"));
    EXPECT_EQ(e, (ConnectorError{ConnectorErrorKind::Invalid, std::nullopt, "the root folder cannot be deleted"}))
        << path;
  }
  const std::string log = log_through("marker-refused");
  EXPECT_EQ(log.find("never-sent"), std::string::npos) << log;
  EXPECT_EQ(log.find("root-kept"), std::string::npos) << log;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
