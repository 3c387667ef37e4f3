// The desktop secret store against a real gnome-keyring. The Keyring tests run only inside the
// private session that tests/with_keyring starts (its ctest entry); elsewhere they skip, so they
// never touch the keyring of the person running the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app_storage/connectors_shell/desktop_secrets.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace app_common::connectors_shell;
using app_common::connector::ConnectorErrorKind;

class Keyring : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("PRISK_KEYRING_SESSION")) GTEST_SKIP() << "runs in the session of tests/with_keyring";
  }
  DesktopSecrets secrets;
};

// `secret-tool store` with the entry's three attributes and any further ones.
bool tool_store(std::string_view id, std::string_view secret, std::string_view extra = "") {
  const std::string command = "printf %s '" + std::string(secret) +
                              "' | secret-tool store --label=tool service 'Velkora connections' username " +
                              std::string(id) + " target default " + std::string(extra);
  return std::system(command.c_str()) == 0;
}

TEST_F(Keyring, SetGetDeleteGet) {
  EXPECT_EQ(secrets.get("never-set").value(), std::nullopt);
  EXPECT_TRUE(secrets.remove("never-set"));
  ASSERT_TRUE(secrets.set("conn-1", "first")) << secrets.set("conn-1", "first").error().message;
  ASSERT_TRUE(secrets.set("conn-1", "p\xc3\xa4ss w0rd"));
  ASSERT_TRUE(secrets.set("conn-2", "other"));
  EXPECT_EQ(secrets.get("conn-1").value(), "p\xc3\xa4ss w0rd");
  ASSERT_TRUE(secrets.remove("conn-1"));
  EXPECT_EQ(secrets.get("conn-1").value(), std::nullopt);
  EXPECT_EQ(secrets.get("conn-2").value(), "other");
}

TEST_F(Keyring, ItemsOfAnotherClientAreFoundAndNeverGuessedBetween) {
  ASSERT_TRUE(tool_store("tool-1", "tool-secret"));
  EXPECT_EQ(secrets.get("tool-1").value(), "tool-secret");
  ASSERT_TRUE(secrets.set("tool-1", "replaced"));
  EXPECT_EQ(secrets.get("tool-1").value(), "replaced");

  ASSERT_TRUE(tool_store("tool-1", "second", "application other"));
  for (const auto& failed : {secrets.get("tool-1").error(), secrets.remove("tool-1").error()}) {
    EXPECT_EQ(failed.kind, ConnectorErrorKind::Storage);
    EXPECT_EQ(failed.message, R"(several secret-store items match the id "tool-1")");
  }
}

TEST(SecretsWithoutBus, IdsFirstThenAStorageError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a process of its own: the session bus connection is made once per process.
  EXPECT_EXIT(
      {
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/prisk-no-bus", 1);
        const DesktopSecrets secrets;
        const auto invalid = secrets.get(std::string(65, 'a'));
        const auto accented = secrets.set("\xc3\xa9", "x");
        const auto storage = secrets.get("conn-1");
        const bool ok = !invalid && invalid.error().kind == ConnectorErrorKind::Invalid && !accented &&
                        accented.error().kind == ConnectorErrorKind::Invalid && !storage &&
                        storage.error().kind == ConnectorErrorKind::Storage && !storage.error().message.empty();
        std::_Exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
