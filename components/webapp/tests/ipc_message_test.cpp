#include "webapp/ipc_message.hpp"

#include <gtest/gtest.h>

#include "json/text_source.hpp"
#include "webapp/bridge_script.hpp"

namespace webapp {
namespace {

TEST(IpcMessage, RequestsAreReadOrRefused) {
  auto r = parse_ipc_request(R"({"cmd":"echo","args":{"a":[1,"x"]}})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->command, "echo");
  EXPECT_EQ(r->args, *json::parse(R"({"a":[1,"x"]})"));
  for (std::string_view no_args : {R"({"cmd":"ping"})", R"({"cmd":"ping","args":null})"})
    EXPECT_EQ(parse_ipc_request(no_args)->args, json::Value(json::Value::Object{})) << no_args;

  struct Case {
    std::string_view text, error;
  };
  const Case bad[] = {
      {"[1]", "invalid IPC message: not an object"},
      {R"({"args":{}})", "invalid IPC message: `cmd` must be a string"},
      {R"({"cmd":7})", "invalid IPC message: `cmd` must be a string"},
      {"{", "invalid IPC message: EOF while parsing an object"},
  };
  for (const Case& c : bad) {
    auto e = parse_ipc_request(c.text);
    ASSERT_FALSE(e) << c.text;
    EXPECT_EQ(e.error().substr(0, c.error.size()), c.error) << c.text;
  }
  std::string deep = R"({"cmd":"x","args":)" + std::string(200, '[') + std::string(200, ']') + "}";
  EXPECT_FALSE(parse_ipc_request(deep));
}

TEST(IpcMessage, RepliesWrapTheirValue) {
  EXPECT_EQ(ok_reply(nullptr), R"({"ok":null})");
  EXPECT_EQ(ok_reply(*json::parse(R"({"a":"\"q\"\n"})")), R"({"ok":{"a":"\"q\"\n"}})");
  EXPECT_EQ(err_reply("Command x not allowed by ACL"), R"({"err":"Command x not allowed by ACL"})");
}

TEST(BridgeScript, TheLabelAndEventNamesAreQuotedAsLiterals) {
  EXPECT_NE(bridge_script("doc-7").find(R"(const label = "doc-7";)"), std::string::npos);
  EXPECT_NE(bridge_script("a\"b\\c\n").find(R"(const label = "a\"b\\c\n";)"), std::string::npos);
  EXPECT_EQ(delivery_script("x\");evil(\"", R"({"n":1})"),
            R"(window.__velkoraDeliver && window.__velkoraDeliver("x\");evil(\"", {"n":1});)");
  // The sending window's label, when there is one, is a string literal of its own.
  EXPECT_EQ(delivery_script("x", "1", "doc\");evil(\""),
            R"(window.__velkoraDeliver && window.__velkoraDeliver("x", 1, "doc\");evil(\"");)");
}

}  // namespace
}  // namespace webapp
