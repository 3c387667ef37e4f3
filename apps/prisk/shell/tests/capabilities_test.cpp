/*
 * Checks which window may run which command. build_capability_set gives a table of commands, each
 * with the label patterns it is granted to, and check answers for one command and one label. The
 * tests look at it from three sides: the answers for sample windows, the exact refusal text, and
 * the table's full extent. The last one tests the pattern matching by itself.
 */
#include "prisk_shell/capabilities.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace app_prisk_lib {
namespace {
namespace PRISK_UNIQUE_ID {

TEST(Capabilities, WindowsAreGrantedByTheirLabel) {
  const CapabilitySet set = build_capability_set();
  struct Case {
    std::string_view label, command;
    bool allowed;
  };
  // Rows often come in pairs that differ only in the label, so a grant that spreads to the wrong
  // kind of window shows up. "audience-doc-2" contains "doc-2" but is no document window, as a
  // pattern has to match from the label's start.
  const Case cases[] = {
      {"doc-7", "plugin:window|set_title", true},
      {"main", "plugin:window|set_title", true},
      {"audience-doc-2", "plugin:window|set_title", false},
      {"audience", "plugin:window|set_title", false},
      {"audience-doc-2", "plugin:window|close", true},
      {"audience", "plugin:event|emit", true},
      {"audience-main", "plugin:event|emit_to", true},
      {"audience", "plugin:window|current_monitor", true},
      {"audience", "plugin:app|version", true},
      {"main", "plugin:webview|create_webview_window", true},
      {"audience", "plugin:webview|create_webview_window", false},
      {"doc-7", "plugin:dialog|open", true},
      {"audience-doc-2", "plugin:dialog|save", false},
      // Window-changing commands other than closing and the title are granted to no window.
      {"main", "plugin:window|set_size", false},
      {"doc-7", "plugin:window|set_fullscreen", false},
      {"audience", "plugin:window|set_focus", false},
      // The mobile bridge plugin declares no permission.
      {"main", "plugin:velkora-mobile|export_pdf", false},
      // Labels no capability names.
      {"settings", "plugin:event|emit", false},
      {"doc", "plugin:event|emit", false},
      {"xdoc-1", "plugin:event|emit", false},
      {"", "plugin:app|name", false},
      // The shell's own commands are not in the table.
      {"main", "dispatch", false},
  };
  for (const Case& c : cases) {
    auto r = set.check(c.command, c.label);
    EXPECT_EQ(r.has_value(), c.allowed) << c.label << " " << c.command;
    // The text is read only after a real refusal: error() on a result that holds a value is
    // undefined, and a wrong grant has already been reported above.
    if (!c.allowed && !r) {
      EXPECT_EQ(r.error(), "Command " + std::string(c.command) + " not allowed by ACL");
    }
  }
}

TEST(Capabilities, TheRefusalOfTheTitleFromAnAudienceWindowIsExact) {
  auto r = build_capability_set().check("plugin:window|set_title", "audience-doc-2");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Command plugin:window|set_title not allowed by ACL");
}

TEST(Capabilities, TheResolvedTableHoldsNinetyEightCommands) {
  const CapabilitySet set = build_capability_set();
  // Compared as whole vectors, so the order of the patterns counts too; the same patterns in
  // another order would end in ADD_FAILURE.
  const std::vector<std::string> both{"main", "doc-*", "audience", "audience-*"};
  const std::vector<std::string> documents{"main", "doc-*"};
  std::size_t to_both = 0;
  std::vector<std::string> documents_only;
  // Sorts each entry into one of two groups by its window list. Any third combination fails by
  // name, so a new kind of grant cannot slip in behind correct totals.
  for (const CapabilityEntry& e : set.table()) {
    if (e.windows == both) ++to_both;
    else if (e.windows == documents) documents_only.push_back(e.command);
    else ADD_FAILURE() << e.command;
  }
  // 98 is the 93 commands for all four patterns plus the 5 for document windows listed below.
  // Adding or dropping a command means changing these numbers with it.
  EXPECT_EQ(set.table().size(), 98u);
  EXPECT_EQ(to_both, 93u);
  // Collected in table order, so this pins the order of the five as well as their names.
  EXPECT_EQ(documents_only,
            (std::vector<std::string>{"plugin:dialog|message", "plugin:dialog|open", "plugin:dialog|save",
                                      "plugin:webview|create_webview_window", "plugin:window|set_title"}));
}

TEST(Capabilities, LabelPatternsAreGlobs) {
  struct Case {
    std::string_view pattern, label;
    bool matches;
  };
  // "*" stands for any run of characters, even none, and the pattern must cover the whole label.
  // In "a-b-b-c" the stars of "a*b*c" can take "-" and "-b-"; "a-b-b-" leaves nothing for the
  // final c. "audience-*" needs the hyphen, which is why the table also lists plain "audience".
  const Case cases[] = {
      {"main", "main", true},          {"main", "main2", false},
      {"doc-*", "doc-", true},         {"doc-*", "doc-12", true},
      {"doc-*", "doc", false},         {"*", "", true},
      {"a*b*c", "a-b-b-c", true},      {"a*b*c", "a-b-b-", false},
      {"*-2", "audience-doc-2", true}, {"audience-*", "audience", false},
  };
  for (const Case& c : cases) EXPECT_EQ(label_matches(c.pattern, c.label), c.matches) << c.pattern << " " << c.label;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
