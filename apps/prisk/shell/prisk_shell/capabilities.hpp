#pragma once
// The capability set: which framework and plugin commands a window's page may call, resolved from
// the application's two capabilities into one table from wire name ("plugin:window|set_title") to
// the window-label patterns that allow it. The shell's own commands are not in it.
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace app_prisk_lib {

struct CapabilityEntry {
  std::string command;               // wire name
  std::vector<std::string> windows;  // label patterns; "*" matches any run of characters
  bool operator==(const CapabilityEntry&) const = default;
};

class CapabilitySet {
 public:
  explicit CapabilitySet(std::vector<CapabilityEntry> table);

  // Allowed when the command is in the table and one of its patterns matches the calling window's
  // label; otherwise "Command <wire name> not allowed by ACL".
  std::expected<void, std::string> check(std::string_view command, std::string_view label) const;

  const CapabilityEntry* find(std::string_view command) const;
  const std::vector<CapabilityEntry>& table() const { return table_; }  // sorted by wire name

 private:
  std::vector<CapabilityEntry> table_;
};

// Resolves the two capabilities of the application (document windows "main" and "doc-*",
// audience windows "audience" and "audience-*").
CapabilitySet build_capability_set();

// Glob match of a window label against a pattern in which "*" matches any run of characters.
bool label_matches(std::string_view pattern, std::string_view label);

}  // namespace app_prisk_lib
