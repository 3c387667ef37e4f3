// The client's pieces that need no server: URLs of paths, redirect policy, header text, transport
// errors, and the refusals that happen before any request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_storage/webdav/client.hpp"
#include "app_storage/webdav/header.hpp"
#include "app_storage/webdav/net.hpp"
#include "app_storage/webdav/redirect_policy.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::webdav;
using namespace app_common::connector;

// Turns the proxy off so that proxy settings of the machine cannot change where the loopback
// request goes.
HttpClient shared_client() {
  HttpOptions options;
  options.proxy = Proxy::None;
  return *http_client(options);
}

WebDavClient dav(std::string base, std::string root = "", ConnectorAuth auth = NoAuth{}) {
  auto c = WebDavClient::create(shared_client(), {std::move(base), std::move(root), std::move(auth), true});
  EXPECT_TRUE(c) << c.error().message;
  return *c;
}

TEST(WebDavClientUrl, JoinsTheRootUrlAndEncodedPaths) {
  struct Case {
    std::string base, root, path;
    As as;
    std::string url;
  } cases[] = {
      {"https://h/dav/", "", "", As::File, "https://h/dav/"},
      {"https://h/dav/", "", "a b/c.pptx", As::File, "https://h/dav/a%20b/c.pptx"},
      {"https://h/dav/", "", "x", As::Folder, "https://h/dav/x/"},
      {"https://h/dav/", "", "/", As::Folder, "https://h/dav/"},
      {"https://h/dav/", "My Files", "a b", As::File, "https://h/dav/My%20Files/a%20b"},
      {"https://h/dav/", "My Files", "a b", As::Folder, "https://h/dav/My%20Files/a%20b/"},
      {"https://h/dav/", "/", "", As::File, "https://h/dav/"},
      {"https://h", "", "Q1 report/plan+final.pptx", As::File, "https://h/Q1%20report/plan%2Bfinal.pptx"},
  };
  for (const auto& c : cases) EXPECT_EQ(dav(c.base, c.root).url(c.path, c.as), c.url) << c.base << " " << c.path;
  // A path with ".." is refused and not resolved, so a URL cannot climb above the root.
  EXPECT_EQ(dav("https://h/dav/").url("../x", As::File).error(),
            connector_error(ConnectorErrorKind::Invalid, "invalid path \"../x\""));
}

// The prefix is what entries_of takes off the hrefs of a reply. It leaves out scheme, host and
// port, has no trailing slash and stays percent-encoded, which href_to_path accepts. For a root
// URL at the top of the host it is empty.
TEST(WebDavClientUrl, PrefixIsThePathOfTheRootUrl) {
  EXPECT_EQ(dav("https://h:8443/webdav/users/u").prefix(), "/webdav/users/u");
  EXPECT_EQ(dav("https://h/dav", "My Files").prefix(), "/dav/My%20Files");
  EXPECT_EQ(dav("https://h").prefix(), "");
}

TEST(WebDavClientCreate, RefusesBadTargets) {
  // A line break in the token would end the Authorization header early and begin another one. The
  // last token is built with its length, 7, because a plain literal would be cut at the NUL.
  struct Case {
    ConnectorTarget target;
    ConnectorError error;
  } cases[] = {
      {{"http://h", "", NoAuth{}, false},
       connector_error(ConnectorErrorKind::Insecure, "plain http:// is not allowed for this connection")},
      {{"https://h", "a/../b", NoAuth{}, false},
       connector_error(ConnectorErrorKind::Invalid, "invalid path \"a/../b\"")},
      {{"https://h", "", BearerAuth{"abc\r\nX-Evil: 1"}, false},
       connector_error(ConnectorErrorKind::Invalid, "the token holds a line break or NUL")},
      {{"https://h", "", BearerAuth{std::string("abc\0def", 7)}, false},
       connector_error(ConnectorErrorKind::Invalid, "the token holds a line break or NUL")},
  };
  for (const auto& c : cases) {
    const auto r = WebDavClient::create(shared_client(), c.target);
    ASSERT_FALSE(r) << c.error.message;
    EXPECT_EQ(r.error(), c.error);
  }
}

// Nothing listens on port 1: had a request gone out, the error would be a network one.
TEST(WebDavClientSend, RefusesLineBreaksInHeadersBeforeAnyRequest) {
  const WebDavClient client = dav("http://127.0.0.1:1/dav");
  // The length 5 counts the two quotes, e, 1 and the NUL, so the NUL belongs to the value.
  const std::string_view values[] = {"\"e1\"\r\nX-Evil: 1", "\"e1\"\n", std::string_view("\"e1\"\0", 5)};
  for (std::string_view value : values) {
    // A fresh request for each value, so that a header from the previous round cannot cause the
    // refusal.
    HttpRequest r = client.request("PUT", *client.url("/a.pptx", As::File));
    r.header("If-Match", value).with_body("x");
    const auto sent = client.send(r, "PUT");
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error(),
              connector_error(ConnectorErrorKind::Invalid, "the If-Match header holds a line break or NUL"));
  }
  HttpRequest bad_name = client.request("GET", *client.url("/a.pptx", As::File));
  // A space is not allowed in a header name; here the value is harmless and the name alone is at
  // fault.
  bad_name.header("If Match", "x");
  EXPECT_EQ(client.send(bad_name, "GET").error().kind, ConnectorErrorKind::Invalid);
  // The same request without the bad header does go out, and fails for want of a server.
  const auto plain = client.send(client.request("GET", *client.url("/a.pptx", As::File)), "GET");
  ASSERT_FALSE(plain);
  EXPECT_EQ(plain.error().kind, ConnectorErrorKind::Network);
}

TEST(RedirectPolicy, FollowsFourSameOriginRedirectsAtMost) {
  // The vector holds the URLs requested so far, the first one included. Four URLs mean three
  // redirects followed, so a fourth may follow; five mean four followed, and the next is refused.
  // An empty list has no origin to compare with and refuses as well.
  const std::vector<std::string> one{"https://h/dav/x"};
  // Host case and an explicit default port make no difference, but another scheme, port or host
  // does. User info in the target is refused even on the same host, as is text that is no URL.
  struct Case {
    std::string_view target;
    bool follow;
  } cases[] = {
      {"https://h/dav/x/", true},   {"https://H:443/y", true},      {"https://h:8443/dav/x", false},
      {"http://h/dav/x/", false},   {"https://other/dav/x", false}, {"https://u:p@h/dav/x", false},
      {"https://u@h/dav/x", false}, {"not a url", false},
  };
  for (const auto& c : cases) EXPECT_EQ(follow_redirect(one, c.target), c.follow) << c.target;
  const std::vector<std::string> four(4, "http://h/a"), five(5, "http://h/a");
  EXPECT_TRUE(follow_redirect(four, "http://h:80/b"));
  EXPECT_FALSE(follow_redirect(five, "http://h/b"));
  EXPECT_FALSE(follow_redirect({}, "http://h/b"));
  EXPECT_TRUE(same_origin("http://h:80/a", "HTTP://h/b"));
  EXPECT_FALSE(same_origin("http://h/a", "https://h/a"));
}

TEST(Header, GivesVisibleAsciiValuesByName) {
  // Two headers differ in case alone, and the lookup returns the first. An empty value is found as
  // "", which differs from the nullopt of a missing header. A tab is allowed, while bytes beyond
  // ASCII make the value count as absent.
  const Headers headers{
      {"ETag", "\"abc\""}, {"X-Empty", ""}, {"X-Tab", "a\tb"}, {"X-High", "caf\xC3\xA9"}, {"etag", "\"second\""}};
  struct Case {
    std::string_view name;
    std::optional<std::string> value;
  } cases[] = {
      {"etag", "\"abc\""}, {"ETAG", "\"abc\""}, {"x-empty", ""},  {"X-Tab", "a\tb"},
      {"X-High", {}},      {"Missing", {}},     {"bad name", {}}, {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(header(headers, c.name), c.value) << c.name;
}

TEST(Net, JoinsTheCausesAndMasksCredentials) {
  // The causes run from the outermost to the innermost and are joined by ": ". The user name is
  // masked along with the password, while the host stays readable.
  const ConnectorError e =
      net({{"request to https://alice:s3cret@h/dav failed", "Timeout was reached", "after 1000 ms"}});
  EXPECT_EQ(e, connector_error(ConnectorErrorKind::Network,
                               "request to https://***@h/dav failed: Timeout was reached: after 1000 ms"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
