// The connection records file, secret ids, Base64 and the commands' checks that need no server and
// no Secret Service.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "app_storage/connectors_shell/commands.hpp"
#include "app_storage/connectors_shell/records.hpp"
#include "app_storage/connectors_shell/state.hpp"
#include "base/try.hpp"
#include "json/json.hpp"
#include "temp_dir.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::connectors_shell;
using app_common::connector::ConnectorError;
using app_common::connector::ConnectorErrorKind;
using session_testing::file_text;
using session_testing::put_file;
using session_testing::TempDir;
namespace fs = std::filesystem;

// A secret store that answers from memory and records which ids reached it.
class MemorySecrets final : public SecretStore {
 public:
  std::expected<std::optional<std::string>, ConnectorError> get(std::string_view id) const override {
    TRY(check_secret_id(id));
    const std::scoped_lock lock(m_);
    asked_.emplace_back(id);
    return std::optional<std::string>("pw-" + std::string(id));
  }
  std::expected<void, ConnectorError> set(std::string_view id, std::string_view) const override {
    TRY(check_secret_id(id));
    return {};
  }
  std::expected<void, ConnectorError> remove(std::string_view id) const override {
    TRY(check_secret_id(id));
    return {};
  }
  std::vector<std::string> asked() const {
    const std::scoped_lock lock(m_);
    return asked_;
  }

 private:
  mutable std::mutex m_;
  mutable std::vector<std::string> asked_;
};

json::Value args(std::string_view text) { return *json::parse(text); }

TEST(ConnectionStore, BlankOrNullRemovesTheFile) {
  TempDir dir;
  const ConnectorState state(dir.path());
  const fs::path file = dir / "connections.json";
  for (std::string_view text : {"", " \t\r\n", "\u00A0\u3000", "null", "  null\n"}) {
    put_file(file, "[1]");
    ASSERT_TRUE(state.save(text)) << text;
    EXPECT_FALSE(fs::exists(file)) << text;
    ASSERT_TRUE(state.load());
    EXPECT_EQ(*state.load(), std::nullopt);
    EXPECT_TRUE(state.save(text)) << "again, with no file: " << text;
  }
}

TEST(ConnectionStore, TextThatIsNotOneValueKeepsTheFile) {
  TempDir dir;
  const ConnectorState state(dir.path());
  ASSERT_TRUE(state.save(R"({"a":1})"));
  for (std::string_view text : {"NULL", "{\"a\":", "[1] [2]", "nul"}) {
    const auto saved = state.save(text);
    ASSERT_FALSE(saved) << text;
    EXPECT_EQ(saved.error().kind, ConnectorErrorKind::Invalid);
    EXPECT_TRUE(saved.error().message.starts_with("invalid records: ")) << saved.error().message;
    EXPECT_FALSE(saved.error().status);
    EXPECT_EQ(file_text(dir / "connections.json"), R"({"a":1})");
  }
}

TEST(ConnectionStore, StoredCanonicalWithoutSecrets) {
  struct Case {
    std::string_view saved;
    std::string_view stored;
  } cases[] = {
      {R"([{"b":1,"a":2}])", R"([{"a":2,"b":1}])"},
      {R"({"k":1,"k":{"z":0,"y":true}})", R"({"k":{"y":true,"z":0}})"},
      {R"({"password":"p","token":"t","Password":"P","passwords":1,"myToken":2})",
       R"({"Password":"P","myToken":2,"passwords":1})"},
      {R"([[{"auth":{"password":"x","user":"u"}}],{"list":[{"token":"t","id":"c1"}]}])",
       R"([[{"auth":{"user":"u"}}],{"list":[{"id":"c1"}]}])"},
      {R"({"\u00e9":1,"z":2,"B":3})", "{\"B\":3,\"z\":2,\"\u00e9\":1}"},
      {"\"text\"", "\"text\""},
      {" 12.5 ", "12.5"},
      {"false", "false"},
  };
  TempDir dir;
  const ConnectorState state(dir.path());
  for (const auto& c : cases) {
    ASSERT_TRUE(state.save(c.saved)) << c.saved;
    EXPECT_EQ(file_text(dir / "connections.json"), c.stored) << c.saved;
    EXPECT_EQ(state.load().value(), std::optional<std::string>(c.stored));
  }
}

TEST(ConnectionStore, LoadGivesAHandWrittenFileAsItIs) {
  TempDir dir;
  const ConnectorState state(dir.path());
  put_file(dir / "connections.json", "not json {");
  EXPECT_EQ(state.load().value(), std::optional<std::string>("not json {"));
  put_file(dir / "connections.json", "\xff\xfe");
  const auto bad = state.load();
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, ConnectorErrorKind::Storage);
  EXPECT_TRUE(bad.error().message.starts_with("storage error: ")) << bad.error().message;
}

TEST(ConnectionStore, StripSecretsLeavesOtherValuesAlone) {
  json::Value v = args(R"({"password":1,"x":[{"token":2,"t":"token"}],"password":3})");
  strip_secrets(v);
  EXPECT_EQ(json::to_text(v), R"({"x":[{"t":"token"}]})");
}

TEST(SecretIds, CheckedBeforeTheStore) {
  const std::string id64 = std::string(63, 'a') + "Z";
  struct Case {
    std::string id;
    bool valid;
  } cases[] = {
      {id64, true},   {"conn-1_B", true}, {id64 + "a", false}, {"", false},     {"a.b", false},
      {"a/b", false}, {"a b", false},     {"\xc3\xa9", false}, {"a\nb", false},
  };
  for (const auto& c : cases) {
    const auto checked = check_secret_id(c.id);
    EXPECT_EQ(checked.has_value(), c.valid) << c.id;
    if (!c.valid) {
      EXPECT_EQ(checked.error().kind, ConnectorErrorKind::Invalid);
      EXPECT_TRUE(checked.error().message.starts_with("invalid connection id \"")) << checked.error().message;
    }
  }
  EXPECT_EQ(check_secret_id("a\"b").error().message, R"(invalid connection id "a\"b")");
}

TEST(CanonicalBase64, OnlyTheOneFormPasses) {
  struct Case {
    std::string_view text;
    std::optional<std::string_view> bytes;
  } cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zh==", std::nullopt},
      {"Zm9=", std::nullopt},
      {"Zg=", std::nullopt},
      {"Zm9v\n", std::nullopt},
      {"Zm\n9v", std::nullopt},
      {"Zm 9", std::nullopt},
      {"Zg-_", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto decoded = decode_canonical_base64(c.text);
    if (c.bytes) {
      EXPECT_EQ(decoded.value(), *c.bytes) << c.text;
    } else {
      ASSERT_FALSE(decoded) << c.text;
      EXPECT_EQ(decoded.error().kind, ConnectorErrorKind::Invalid);
      EXPECT_TRUE(decoded.error().message.starts_with("invalid base64: ")) << decoded.error().message;
    }
  }
}

TEST(ConnectorCommands, RefusedArgumentsAreAPlainString) {
  TempDir dir;
  const ConnectorState state(dir.path());
  struct Case {
    std::string_view command;
    std::string_view args;
  } cases[] = {
      {"connector_store_save", R"({"json":{"a":1}})"},
      {"connector_store_save", R"({})"},
      {"connector_list", R"({"target":{"baseUrl":"https://h"},"path":"/"})"},
      {"connector_list", R"({"target":{"baseUrl":"https://h","auth":{"kind":"none"}},"path":7})"},
      {"connector_rename", R"({"target":{"baseUrl":"https://h","auth":{"kind":"none"}},"from":"/a"})"},
      {"connector_secret_set", R"({"id":"a"})"},
      {"connector_write", R"([])"},
  };
  for (const auto& c : cases) {
    const auto result = run_connector_command(c.command, state, args(c.args), "main");
    ASSERT_TRUE(result) << c.command;
    ASSERT_FALSE(*result) << c.command << " " << c.args;
    ASSERT_TRUE(std::holds_alternative<ArgumentError>(result->error())) << c.args;
    EXPECT_TRUE(failure_json(result->error()).starts_with("\"")) << failure_json(result->error());
  }
  EXPECT_FALSE(fs::exists(dir / "connections.json"));
  EXPECT_FALSE(run_connector_command("connector_nothing", state, args("{}"), "main").has_value());
}

TEST(ConnectorCommands, StoreRoundTripThroughTheCommands) {
  TempDir dir;
  const ConnectorState state(dir.path());
  EXPECT_EQ(connector_store_load(state, args("{}")).value(), "null");
  EXPECT_EQ(connector_store_save(state, args(R"({"json":"{\"b\":1,\"a\":{\"token\":\"t\"}}"})")).value(), "null");
  EXPECT_EQ(connector_store_load(state, args("{}")).value(), R"("{\"a\":{},\"b\":1}")");
  const auto bad = connector_store_save(state, args(R"({"json":"{"})"));
  ASSERT_FALSE(bad);
  EXPECT_TRUE(failure_json(bad.error()).starts_with(R"({"kind":"invalid","status":null,"message":"invalid records: )"))
      << failure_json(bad.error());
}

TEST(ConnectorCommands, OnlyDocumentWindowsReadSecrets) {
  TempDir dir;
  const auto secrets = std::make_shared<MemorySecrets>();
  const ConnectorState state(dir.path(), {}, secrets);
  for (std::string_view label : {"main", "doc-2"})
    EXPECT_EQ(connector_secret_get(state, args(R"({"id":"c1"})"), label).value(), R"("pw-c1")") << label;
  for (std::string_view label : {"audience", "doc-", "", "presenter"}) {
    const auto refused = connector_secret_get(state, args(R"({"id":"c1"})"), label);
    ASSERT_FALSE(refused) << label;
    EXPECT_EQ(std::get<ConnectorError>(refused.error()).kind, ConnectorErrorKind::Forbidden);
  }
  EXPECT_EQ(secrets->asked().size(), 2u);
  for (std::string_view command : {"connector_secret_get", "connector_secret_set", "connector_secret_delete"}) {
    const auto bad = run_connector_command(command, state, args(R"({"id":"a.b","secret":"s"})"), "main");
    ASSERT_TRUE(bad && !*bad) << command;
    EXPECT_EQ(std::get<ConnectorError>(bad->error()).kind, ConnectorErrorKind::Invalid) << command;
  }
}

TEST(ConnectorCommands, NoMessageShowsAPasswordInTheUrl) {
  TempDir dir;
  const ConnectorState state(dir.path());
  for (std::string_view command : {"connector_list", "connector_read", "connector_delete"}) {
    const auto result = run_connector_command(
        command, state,
        args(R"({"target":{"baseUrl":"https://bob:hunter2@127.0.0.1:1/dav","auth":{"kind":"none"}},"path":"/a"})"),
        "main");
    ASSERT_TRUE(result && !*result) << command;
    const std::string text = failure_json(result->error());
    EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
    EXPECT_EQ(text.find("bob"), std::string::npos) << text;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
