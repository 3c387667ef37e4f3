// The WebDAV client against a real Apache httpd on loopback (see dav_server.hpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app_storage/connector/path.hpp"
#include "app_storage/webdav/client.hpp"
#include "app_storage/webdav/entries.hpp"
#include "app_storage/webdav/multistatus.hpp"
#include "dav_server.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::webdav;
using namespace app_common::connector;
using dav_testing::DavEnvironment;
using dav_testing::DavServer;

// The login that the test server accepts, and the default of dav() below.
const ConnectorAuth kAlice = BasicAuth{"alice", "s3cret"};

// Ties each test to the one server that DavEnvironment keeps for the whole program, and builds
// clients for it. Tests share the server's files and logs, so what one of them writes or requests
// can be seen by another.
class DavServerTest : public testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests may use server without
  // checking it. A failed start is remembered by DavEnvironment, and later tests fail at once
  // without trying again.
  void SetUp() override {
    server = DavEnvironment::server();
    ASSERT_NE(server, nullptr) << DavEnvironment::failure();
  }

  // Trusts the CA file of the test server, without which its HTTPS certificate is refused. Returns
  // a fresh object, so a test can change limits or the CA for itself alone.
  HttpOptions options() const {
    HttpOptions o;
    o.ca_file = server->ca_file();
    o.proxy = Proxy::None;
    return o;
  }

  // The root and the credentials are fixed when a client is created, so tests that vary them build
  // one client per case. The final true permits the http_base() address.
  WebDavClient dav(std::string base, std::string root = "", ConnectorAuth auth = kAlice,
                   std::optional<HttpOptions> o = std::nullopt) const {
    auto client = http_client(o.value_or(options()));
    EXPECT_TRUE(client);
    auto c = WebDavClient::create(*client, {std::move(base), std::move(root), std::move(auth), true});
    EXPECT_TRUE(c) << c.error().message;
    return *c;
  }
  WebDavClient dav() const { return dav(server->https_base()); }

  // GET of a path, its body or its error.
  std::expected<std::string, ConnectorError> get(const WebDavClient& c, std::string_view path) const {
    // Dereferences the URL directly, so callers must pass a valid path.
    auto r = c.send(c.request("GET", *c.url(path, As::File)), "GET");
    if (!r) return std::unexpected(r.error());
    return r->body;
  }

  // Not owned: the server lives inside DavEnvironment, which stops it at the end of the program.
  DavServer* server = nullptr;
};

TEST_F(DavServerTest, StatOfFilesAndFolders) {
  // Entry paths are normalized and relative to the client's root. "docs//Q1
  // report/plan+final.pptx" comes back with a leading slash and single slashes, and under the root
  // "docs/Q1 report" the same file is "/plan+final.pptx". Folders have no size, and the root
  // itself has an empty name.
  struct Case {
    std::string root, path;
    std::string name, entry_path;
    EntryKind kind;
    std::optional<double> size;
  } cases[] = {
      {"", "/docs/a.txt", "a.txt", "/docs/a.txt", EntryKind::File, 5},
      {"", "docs//Q1 report/plan+final.pptx", "plan+final.pptx", "/docs/Q1 report/plan+final.pptx", EntryKind::File, 4},
      {"", "/docs", "docs", "/docs", EntryKind::Folder, std::nullopt},
      {"", "", "", "/", EntryKind::Folder, std::nullopt},
      {"docs/Q1 report", "plan+final.pptx", "plan+final.pptx", "/plan+final.pptx", EntryKind::File, 4},
  };
  for (const auto& c : cases) {
    const auto entry = dav(server->https_base(), c.root).stat(c.path);
    ASSERT_TRUE(entry) << c.path << ": " << entry.error().message;
    EXPECT_EQ(entry->name, c.name) << c.path;
    EXPECT_EQ(entry->path, c.entry_path) << c.path;
    EXPECT_EQ(entry->kind, c.kind) << c.path;
    EXPECT_EQ(entry->size, c.size) << c.path;
    ASSERT_TRUE(entry->modified) << c.path;
    // Times are in milliseconds; a value in seconds would be near 1.7e9 and fail. HTTP dates carry
    // whole seconds, hence the remainder of 0 on the next line.
    EXPECT_GT(*entry->modified, 1.7e12);
    EXPECT_EQ(static_cast<long long>(*entry->modified) % 1000, 0);
    ASSERT_TRUE(entry->etag) << c.path;
    // Checking just the closing quote accepts strong and weak ETags alike.
    EXPECT_TRUE(entry->etag->ends_with('"')) << *entry->etag;
  }
}

TEST_F(DavServerTest, ListingOfAFolderLeavesTheFolderOut) {
  struct Case {
    std::string root, folder;
    std::vector<std::string> paths;
  } cases[] = {
      {"", "/docs", {"/docs/Q1 report", "/docs/a.txt"}},
      {"docs", "/", {"/Q1 report", "/a.txt"}},
      {"docs/Q1 report", "", {"/plan+final.pptx"}},
  };
  for (const auto& c : cases) {
    const WebDavClient client = dav(server->https_base(), c.root);
    // Depth::One asks for the folder and its direct children, so the reply also describes the
    // folder itself.
    const auto reply = client.propfind(c.folder, Depth::One);
    ASSERT_TRUE(reply) << reply.error().message;
    const auto responses = parse_multistatus(*reply);
    ASSERT_TRUE(responses) << responses.error().message;
    // entries_of matches the listed folder against normalized paths, so the "" of the last case
    // must become "/" first.
    const auto listed = *normalize_path(c.folder);
    std::vector<std::string> paths;
    for (const auto& e : entries_of(*responses, client.prefix(), listed)) paths.push_back(e.path);
    // The server may list in any order. Sorting goes by byte, which puts "Q1 report" before
    // "a.txt" in the expected lists.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, c.paths) << c.root << " " << c.folder;
  }
}

TEST_F(DavServerTest, StatusesAndTransportFailuresBecomeErrors) {
  // Without the CA file the client falls back on other trust settings, which do not know the test
  // server's CA, so the TLS handshake fails.
  HttpOptions system_cas = options();
  system_cas.ca_file.clear();
  struct Case {
    std::string_view what;
    WebDavClient client;
    std::string path;
    ConnectorErrorKind kind;
    // Set when the failure comes from an HTTP status. It stays empty for the TLS failure, and for
    // a reply that succeeded but listed nothing below the root.
    std::optional<std::uint16_t> status;
    std::string message;  // the start of it
  } cases[] = {
      {"missing", dav(), "/missing.pptx", ConnectorErrorKind::NotFound, 404, "PROPFIND failed: HTTP 404"},
      {"wrong password", dav(server->https_base(), "", BasicAuth{"alice", "wrong"}), "/docs", ConnectorErrorKind::Auth,
       401, "PROPFIND failed: HTTP 401"},
      {"no credentials", dav(server->https_base(), "", NoAuth{}), "/docs", ConnectorErrorKind::Auth, 401,
       "PROPFIND failed: HTTP 401"},
      // The reply lists only a resource outside the root.
      {"nothing listed", dav(server->https_base(), "elsewhere"), "/x.pptx", ConnectorErrorKind::NotFound, std::nullopt,
       "/x.pptx not found"},
      {"server error", dav(), "/busy", ConnectorErrorKind::Http, 503, "PROPFIND failed: HTTP 503"},
      {"certificate of an unknown CA", dav(server->https_base(), "", kAlice, system_cas), "/docs",
       ConnectorErrorKind::Network, std::nullopt, "request to https://127.0.0.1:"},
  };
  for (const auto& c : cases) {
    const auto r = c.client.stat(c.path);
    ASSERT_FALSE(r) << c.what;
    EXPECT_EQ(r.error().kind, c.kind) << c.what;
    EXPECT_EQ(r.error().status, c.status) << c.what;
    EXPECT_TRUE(r.error().message.starts_with(c.message)) << c.what << ": " << r.error().message;
  }
}

TEST_F(DavServerTest, RedirectsOnTheOriginAreFollowed) {
  const auto moved = dav().stat("/moved");
  ASSERT_TRUE(moved) << moved.error().message;
  // The path is that of the resource the redirect led to, not the one asked for.
  EXPECT_EQ(moved->path, "/docs");
  EXPECT_EQ(moved->kind, EntryKind::Folder);
  // hop1 to hop5: four redirects in a row.
  EXPECT_EQ(get(dav(), "/hop1"), "end of the chain");
}

TEST_F(DavServerTest, RedirectedPutKeepsItsMethodHeadersAndBody) {
  const WebDavClient client = dav();
  HttpRequest put = client.request("PUT", *client.url("/put-moved", As::File));
  put.header("Content-Type", "application/octet-stream").with_body("the new deck");
  const auto sent = client.send(put, "PUT");
  ASSERT_TRUE(sent) << sent.error().message;
  // 201 says that the PUT created the file, so /put-landing.txt must not exist before this test.
  EXPECT_EQ(sent->status, 201);
  // Reads the target by its own path, to show that the body arrived there and not just that some
  // reply was a success.
  EXPECT_EQ(get(client, "/put-landing.txt"), "the new deck");
}

// Credentials go only to the connection's origin: the redirect response itself fails, and the
// other host and port never see a request.
TEST_F(DavServerTest, RedirectsOffTheOriginFailAndSendNothingThere) {
  // Going from http to https on the same host is also a change of origin and is refused. The
  // message names the status of the redirect that was not followed, 301 or 302.
  struct Case {
    std::string base, path;
    std::string message;
  } cases[] = {
      {server->https_base(), "/to-host", "PUT: the server redirected to another host or to plain HTTP (HTTP 301)"},
      {server->https_base(), "/to-http", "PUT: the server redirected to another host or to plain HTTP (HTTP 301)"},
      {server->https_base(), "/to-port", "PUT: the server redirected to another host or to plain HTTP (HTTP 301)"},
      {server->https_base(), "/with-user", "PUT: the server redirected to another host or to plain HTTP (HTTP 302)"},
      {server->http_base(), "/to-https", "PUT: the server redirected to another host or to plain HTTP (HTTP 301)"},
      // hop0 to hop4 are four redirects followed; hop4's is the fifth and comes back.
      {server->https_base(), "/hop0", "PUT: the server redirected to another host or to plain HTTP (HTTP 301)"},
  };
  for (const auto& c : cases) {
    const WebDavClient client = dav(c.base);
    HttpRequest put = client.request("PUT", *client.url(c.path, As::File));
    put.with_body("secret deck");
    const auto sent = client.send(put, "PUT");
    ASSERT_FALSE(sent) << c.path;
    EXPECT_EQ(sent.error(), connector_error(ConnectorErrorKind::Insecure, c.message)) << c.path;
  }
  // A request that the other host must log, with its credentials, after everything above.
  const WebDavClient other = dav("https://127.0.0.2:" + std::to_string(server->other_port) + "/dav");
  // Shows that the second host is up and logs what it gets; without this, an empty log would prove
  // nothing.
  EXPECT_TRUE(other.stat("/plain.txt"));
  // The log line may be written after the reply has reached the client, so the log is awaited
  // before it is read.
  const std::string spy = DavServer::wait_for("PROPFIND /dav/plain.txt", &DavServer::spy_log, *server);
  EXPECT_NE(spy.find("\"Basic "), std::string::npos) << spy;
  // The single line is the stat just made, so none of the redirected PUTs came here. Another test
  // that used this host earlier in the same run would break the count.
  EXPECT_EQ(std::count(spy.begin(), spy.end(), '\n'), 1) << spy;
  const std::string access = DavServer::wait_for("\"PUT /dav/hop4 HTTP/1.1\" 301", &DavServer::access_log, *server);
  EXPECT_NE(access.find("\"PUT /dav/hop4 HTTP/1.1\" 301"), std::string::npos) << access;
  // The search names the method because RedirectsOnTheOriginAreFollowed walks the same chain with
  // GET and does reach hop5.
  EXPECT_EQ(access.find("PUT /dav/hop5"), std::string::npos) << access;
  // The file written by the redirected PUT test is "/dav/put-landing.txt", which this text does
  // not match.
  EXPECT_EQ(access.find("/dav/landing-"), std::string::npos) << access;
}

TEST_F(DavServerTest, RepliesOverTheCapFailCleanly) {
  // Two caps apply: propfind_limit to the listing and reply_limit to the GET. Their different
  // values let the messages show which one was hit.
  HttpOptions small = options();
  small.propfind_limit = 2048;
  small.reply_limit = 1024;
  const WebDavClient client = dav(server->https_base(), "", kAlice, small);
  const auto listing = client.propfind("/many", Depth::One);
  ASSERT_FALSE(listing);
  EXPECT_EQ(listing.error().kind, ConnectorErrorKind::Network);
  EXPECT_NE(listing.error().message.find("reply larger than 2048 bytes"), std::string::npos) << listing.error().message;
  const auto big = get(client, "/big.bin");
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().kind, ConnectorErrorKind::Network);
  EXPECT_NE(big.error().message.find("reply larger than 1024 bytes"), std::string::npos) << big.error().message;
  // The same client goes on working.
  EXPECT_EQ(get(client, "/plain.txt"), "plain text");
  EXPECT_TRUE(client.stat("/docs/a.txt"));
}

// One client, its pool of connections and TLS sessions shared by several threads at once.
TEST_F(DavServerTest, OneClientServesManyThreads) {
  const auto client = http_client(options());
  ASSERT_TRUE(client);
  std::vector<std::thread> threads;
  // One slot per thread, all made before the first thread starts. The threads write to separate
  // elements and the vector does not grow, so no lock is needed.
  std::vector<int> found(6, 0);
  for (std::size_t t = 0; t < found.size(); ++t) {
    // t is captured by value because the loop changes it while threads run. The other captures are
    // references, which hold because the threads are joined before this function returns.
    threads.emplace_back([&, t] {
      const auto dav = WebDavClient::create(*client, {server->https_base(), "docs", kAlice, false});
      // If the client could not be created the loop does not run and the slot stays 0, which the
      // final comparison reports from the main thread.
      for (int i = 0; i < 5 && dav; ++i) {
        const auto entry = dav->stat(i % 2 ? "/a.txt" : "/Q1 report");
        // Rounds 0, 2 and 4 ask for the folder, 1 and 3 for the file, so a full score is 5.
        // Comparing the path would expose a reply handed to the wrong thread.
        found[t] += entry && entry->path == (i % 2 ? "/a.txt" : "/Q1 report");
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(found, std::vector<int>(6, 5));
}

// Needs no Apache, so it is a plain TEST outside the fixture and runs even if that server cannot
// start.
TEST(DavTimeLimit, ASilentServerTimesOut) {
  dav_testing::SilentListener silent;
  ASSERT_NE(silent.port(), 0);
  HttpOptions o;
  o.proxy = Proxy::None;
  // Both limits are cut to one second, so the test ends quickly whichever of them applies.
  o.connect_limit = std::chrono::milliseconds(1000);
  o.total_limit = std::chrono::milliseconds(1000);
  const auto client = WebDavClient::create(
      *http_client(o), {"http://127.0.0.1:" + std::to_string(silent.port()) + "/dav", "", NoAuth{}, true});
  ASSERT_TRUE(client);
  const auto r = client->stat("/a.pptx");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, ConnectorErrorKind::Network);
  // No reply came, so there is no status to report.
  EXPECT_FALSE(r.error().status);
  EXPECT_NE(r.error().message.find("Timeout"), std::string::npos) << r.error().message;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
