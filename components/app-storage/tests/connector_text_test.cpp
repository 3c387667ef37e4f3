#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app_storage/connector/error.hpp"
#include "app_storage/connector/http_date.hpp"
#include "app_storage/connector/path.hpp"
#include "app_storage/connector/url.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::connector;
using K = ConnectorErrorKind;

TEST(ConnectorError, FromStatusMapsTheKindAndKeepsTheStatus) {
  struct Case {
    std::uint16_t status;
    K kind;
  } cases[] = {{401, K::Auth},     {403, K::Forbidden}, {404, K::NotFound}, {410, K::NotFound}, {409, K::Conflict},
               {412, K::Conflict}, {400, K::Http},      {402, K::Http},     {405, K::Http},     {411, K::Http},
               {423, K::Http},     {500, K::Http},      {507, K::Http}};
  for (const auto& c : cases) {
    const ConnectorError e = ConnectorError::from_status(c.status, "MKCOL");
    EXPECT_EQ(e.kind, c.kind) << c.status;
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(e.message, "MKCOL failed: HTTP " + std::to_string(c.status));
  }
}

TEST(CheckBaseUrl, AcceptsAndTrims) {
  struct Case {
    std::string_view url;
    PlainHttp plain;
    std::string_view checked;
  } cases[] = {
      {"  https://h/dav//\t", PlainHttp::Refused, "https://h/dav"},
      {"\u3000https://h/remote/", PlainHttp::Refused, "https://h/remote"},
      {"http://h", PlainHttp::Allowed, "http://h"},
      {"https://h:8443", PlainHttp::Refused, "https://h:8443"},
      {"https://Host.Example/Dav", PlainHttp::Refused, "https://Host.Example/Dav"},
  };
  for (const auto& c : cases) EXPECT_EQ(check_base_url(c.url, c.plain), std::string(c.checked)) << c.url;
}

// Credentials typed into a URL never come back in a message.
TEST(CheckBaseUrl, RefusesWithMaskedQuotedMessages) {
  struct Case {
    std::string_view url;
    K kind;
    std::string_view message;
  } cases[] = {
      {"http://h", K::Insecure, "plain http:// is not allowed for this connection"},
      {"ftp://h", K::Invalid, "not an http(s) URL: \"ftp://h\""},
      {"HTTPS://h", K::Invalid, "not an http(s) URL: \"HTTPS://h\""},
      {"ftp://bob:hunter2@h/x", K::Invalid, "not an http(s) URL: \"ftp://***@h/x\""},
      {"https://", K::Invalid, "invalid server URL \"https://\""},
      {"https:///dav", K::Invalid, "invalid server URL \"https:///dav\""},
      {" https://bob:hunter2@h/dav ", K::Invalid, "invalid server URL \"https://***@h/dav\""},
      {"https://bob@h", K::Invalid, "invalid server URL \"https://***@h\""},
      {"https://h/dav?x=1", K::Invalid, "invalid server URL \"https://h/dav?x=1\""},
      {"https://h/dav#top", K::Invalid, "invalid server URL \"https://h/dav#top\""},
      {"https://h/a\"b?", K::Invalid, "invalid server URL \"https://h/a\\\"b?\""},
  };
  for (const auto& c : cases) {
    const auto r = check_base_url(c.url, PlainHttp::Refused);
    ASSERT_FALSE(r) << c.url;
    EXPECT_EQ(r.error(), connector_error(c.kind, std::string(c.message))) << c.url;
  }
}

TEST(MaskCredentials, HidesTheUserPartOfEveryUrlInAText) {
  struct Case {
    std::string_view text, masked;
  } cases[] = {
      {"https://alice:pw@h/dav", "https://***@h/dav"},
      {"https://h/dav/a@b.pptx", "https://h/dav/a@b.pptx"},
      {"to https://a:b@h1 and http://c@h2:80?q", "to https://***@h1 and http://***@h2:80?q"},
      {"https://a:p@ss@h/", "https://***@h/"},
      {"no url here @", "no url here @"},
  };
  for (const auto& c : cases) EXPECT_EQ(mask_credentials(c.text), c.masked) << c.text;
}

TEST(NormalizePath, GivesTheCanonicalForm) {
  struct Case {
    std::string_view path, normalized;
  } cases[] = {
      {"", "/"},
      {"/", "/"},
      {"a/b", "/a/b"},
      {"//a/./b/", "/a/b"},
      {"a/.../b", "/a/.../b"},
      {".hidden", "/.hidden"},
      {" a /%41", "/ a /%41"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_path(c.path), std::string(c.normalized)) << c.path;
}

TEST(NormalizePath, RefusesDotDotBackslashAndNul) {
  const std::string_view cases[] = {"a/../b", "..", "a\\b", std::string_view("a\0b", 3)};
  for (auto path : cases) {
    const auto r = normalize_path(path);
    ASSERT_FALSE(r) << path;
    EXPECT_EQ(r.error().kind, K::Invalid);
    EXPECT_FALSE(r.error().status);
  }
  EXPECT_EQ(normalize_path("a/../b").error().message, "invalid path \"a/../b\"");
  EXPECT_EQ(normalize_path(std::string_view("a\0b", 3)).error().message, "invalid path \"a\\0b\"");
}

TEST(PercentEncoding, EncodesSegmentsAndPaths) {
  struct Case {
    std::string_view in, out;
  } cases[] = {
      {"/Q1 report/plan+final.pptx", "/Q1%20report/plan%2Bfinal.pptx"},
      {"~-._", "~-._"},
      {"100%", "100%25"},
      {"/", "/"},
      {"/a b/c", "/a%20b/c"},
      {"a//b/", "a//b/"},
      {"\xC3\xA4", "%C3%A4"},
  };
  for (const auto& c : cases) EXPECT_EQ(encode_path(c.in), c.out) << c.in;
  EXPECT_EQ(encode_segment("a/b c"), "a%2Fb%20c");
}

TEST(PercentEncoding, DecodesEscapesAndRepairsUtf8) {
  struct Case {
    std::string_view in, out;
  } cases[] = {
      {"a%20b%2fc", "a b/c"},  {"100%", "100%"},        {"%zz", "%zz"},         {"%4", "%4"},
      {"%e4", "\xEF\xBF\xBD"}, {"%FF", "\xEF\xBF\xBD"}, {"%C3%A4", "\xC3\xA4"}, {"%%41", "%A"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_percent(c.in), c.out) << c.in;
}

TEST(OriginOf, IsTheTextBeforeThePath) {
  struct Case {
    std::string_view url, origin;
  } cases[] = {
      {"https://h:8443/remote/x", "https://h:8443"},
      {"https://h", "https://h"},
      {"/remote/x", ""},
      {"http://h/", "http://h"},
  };
  for (const auto& c : cases) EXPECT_EQ(origin_of(c.url), c.origin) << c.url;
}

TEST(ParseHttpDate, ReadsTheFixedDateForm) {
  struct Case {
    std::string_view text;
    std::optional<double> ms;
  } cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777000.0},
      {"06 Nov 1994 08:49:37 GMT", 784111777000.0},
      {"Sun, 06 Nov 1994 08:49:37 UTC", 784111777000.0},
      {"Sun, 06 Nov 1994 08:49:37 +0000", 784111777000.0},
      {"  Sun,  06 Nov 1994\t08:49:37 GMT ", 784111777000.0},
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0.0},
      {"Wed, 31 Dec 1969 23:59:59 GMT", -1000.0},
      {"Mon, 29 Feb 2000 00:00:00 GMT", 951782400000.0},
      {"31 Feb 2021 00:00:00 GMT", 1614729600000.0},  // 3 March 2021
      {"06 NOV 1994 25:00:00 GMT", 784170000000.0},   // an hour into 7 November
      {"06 nov 1994 +8:49:37 GMT", 784111777000.0},
      {"Sun, 06 Nov 1994 08:49:37 gmt", std::nullopt},
      {"Sun, 06 Nov 1994 08:49:37 +0100", std::nullopt},
      {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
      {"Sun Nov  6 08:49:37 1994", std::nullopt},
      {"00 Nov 1994 08:49:37 GMT", std::nullopt},
      {"32 Nov 1994 08:49:37 GMT", std::nullopt},
      {"06 Nov 1994 08:49 GMT", std::nullopt},
      {"06 Nov 1994 08:49:37:01 GMT", std::nullopt},
      {"06 Nov 1994 08::37 GMT", std::nullopt},
      {"06 Nov 1994 +-8:49:37 GMT", std::nullopt},
      {"06 Nox 1994 08:49:37 GMT", std::nullopt},
      {"06 Nov 9223372036854775807 08:49:37 GMT", std::nullopt},
      {"06 Nov 1994 08:49:9223372036854775807 GMT", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_http_date(c.text), c.ms) << c.text;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
