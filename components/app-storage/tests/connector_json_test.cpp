#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "app_storage/connector/entry.hpp"
#include "app_storage/connector/error.hpp"
#include "app_storage/connector/target.hpp"
#include "json_testing/read_paths.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::connector;
using json_testing::read_both;

TEST(ConnectorTargetJson, ReadsEveryAuthAndTheDefaults) {
  struct Case {
    std::string_view text;
    ConnectorTarget target;
  } cases[] = {
      {R"({"baseUrl":"https://h/dav","auth":{"kind":"none"}})", {"https://h/dav", "", NoAuth{}, false}},
      {R"({"auth":{"password":"pw","kind":"basic","username":"alice","extra":1},"rootPath":"Docs",)"
       R"("allowHttp":true,"baseUrl":"http://h","other":[1]})",
       {"http://h", "Docs", BasicAuth{"alice", "pw"}, true}},
      {R"({"baseUrl":"https://h","auth":{"token":"t0k","kind":"bearer"}})",
       {"https://h", "", BearerAuth{"t0k"}, false}},
      {R"({"baseUrl":"https://h","auth":{"kind":"none","token":5}})", {"https://h", "", NoAuth{}, false}},
  };
  for (const auto& c : cases) {
    const auto r = read_both<ConnectorTarget>(c.text);
    ASSERT_TRUE(r) << c.text << ": " << r.error().message();
    EXPECT_EQ(*r, c.target) << c.text;
  }
}

TEST(ConnectorTargetJson, RefusesMissingOrMistypedMembers) {
  struct Case {
    std::string_view text, message;
  } cases[] = {
      {R"({"baseUrl":"https://h"})", "missing field `auth`"},
      {R"({"baseUrl":"https://h","auth":{"kind":"Basic"}})",
       "unknown variant `Basic`, expected one of `basic`, `bearer`, `none`"},
      {R"({"baseUrl":"https://h","auth":{"username":"a"}})", "missing field `kind`"},
      {R"({"baseUrl":"https://h","auth":{"kind":"basic","username":"a"}})", "missing field `password`"},
      {R"({"baseUrl":"https://h","auth":{"kind":"bearer","token":7}})", "invalid type: integer `7`, expected a string"},
      {R"({"baseUrl":"https://h","auth":{"kind":"none"},"allowHttp":"yes"})",
       "invalid type: string \"yes\", expected a boolean"},
      {R"({"baseUrl":5,"auth":{"kind":"none"}})", "invalid type: integer `5`, expected a string"},
      {R"(["https://h","",{"kind":"none"},false])", "invalid type: sequence, expected struct ConnectorTarget"},
  };
  for (const auto& c : cases) {
    const auto r = read_both<ConnectorTarget>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
}

TEST(ConnectorJson, WritesEntriesFilesAndErrors) {
  struct Case {
    std::string text, json;
  } cases[] = {
      {json::to_text(ConnectorEntry{"a.pptx", "/Docs/a.pptx", EntryKind::File, 1024.0, 784111777000.0, "W/\"x\""}),
       R"({"name":"a.pptx","path":"/Docs/a.pptx","kind":"file","size":1024.0,"modified":784111777000.0,"etag":"W/\"x\""})"},
      {json::to_text(ConnectorEntry{"", "/", EntryKind::Folder, std::nullopt, std::nullopt, std::nullopt}),
       R"({"name":"","path":"/","kind":"folder","size":null,"modified":null,"etag":null})"},
      {json::to_text(ConnectorEntry{"x", "/x", EntryKind::File, std::numeric_limits<double>::infinity(), 0.0, {}}),
       R"({"name":"x","path":"/x","kind":"file","size":null,"modified":0.0,"etag":null})"},
      {json::to_text(ConnectorFile{"aGk=", "\"e1\""}), R"({"bytesBase64":"aGk=","etag":"\"e1\""})"},
      {json::to_text(ConnectorFile{"", std::nullopt}), R"({"bytesBase64":"","etag":null})"},
      {json::to_text(ConnectorError::from_status(423, "PUT")),
       R"({"kind":"http","status":423,"message":"PUT failed: HTTP 423"})"},
      {json::to_text(connector_error(ConnectorErrorKind::NotFound, "/a not found")),
       R"({"kind":"notFound","status":null,"message":"/a not found"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.json);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
