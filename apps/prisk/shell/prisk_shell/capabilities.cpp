/*
 * Resolves the permission sets below into one table from command to window-label patterns, then
 * answers whether a window may call a command. build_capability_set() walks each capability's
 * permission ids, and grant() splits every set into commands and merges the capability's windows
 * into their entries. The CapabilitySet constructor sorts the result, which the binary search in
 * find() depends on. check() combines that search with the glob match in label_matches().
 */
#include "prisk_shell/capabilities.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace app_prisk_lib {

namespace {

// A permission set: the commands (blank-separated) of one module that it allows.
struct Permission {
  // Capabilities refer to the set by this id, so it must be unique: permission() returns the first
  // match.
  std::string_view id;
  std::string_view module;  // wire prefix of the commands
  std::string_view commands;
};

// Commands are separated by exactly one blank, also across the joined literals, which is why each
// continued line ends in one. A second blank would make grant() add an entry with an empty command
// name.
constexpr Permission permissions[] = {
    {"core:path:default", "plugin:path|",
     "basename dirname extname is_absolute join normalize resolve resolve_directory"},
    {"core:event:default", "plugin:event|", "emit emit_to listen unlisten"},
    {"core:window:default", "plugin:window|",
     "activity_name available_monitors close current_monitor cursor_position get_all_windows inner_position "
     "inner_size internal_toggle_maximize is_always_on_top is_closable is_decorated is_enabled is_focused "
     "is_fullscreen is_maximizable is_maximized is_minimizable is_minimized is_resizable is_visible "
     "monitor_from_point outer_position outer_size primary_monitor scale_factor scene_identifier theme title"},
    {"core:webview:default", "plugin:webview|",
     "get_all_webviews internal_toggle_devtools webview_position webview_size"},
    {"core:app:default", "plugin:app|",
     "bundle_type identifier name register_listener remove_listener supports_multiple_windows version "
     "framework_version"},
    {"core:image:default", "plugin:image|", "from_bytes from_path new rgba size"},
    {"core:resources:default", "plugin:resources|", "close"},
    {"core:menu:default", "plugin:menu|",
     "append create_default get insert is_checked is_enabled items new popup prepend remove remove_at "
     "set_accelerator set_as_app_menu set_as_help_menu_for_nsapp set_as_window_menu "
     "set_as_windows_menu_for_nsapp set_checked set_enabled set_icon set_text text"},
    {"core:tray:default", "plugin:tray|",
     "get_by_id new remove_by_id set_icon set_icon_as_template set_icon_with_as_template set_menu "
     "set_show_menu_on_left_click set_temp_dir_path set_title set_tooltip set_visible"},
    {"core:window:allow-close", "plugin:window|", "close"},
    {"core:window:allow-set-title", "plugin:window|", "set_title"},
    {"core:webview:allow-create-webview-window", "plugin:webview|", "create_webview_window"},
    {"dialog:default", "plugin:dialog|", "message open save"},
};

// The framework core's default set: the default sets of its nine modules, in this order.
constexpr std::string_view core_default[] = {"core:path:default",      "core:event:default", "core:window:default",
                                             "core:webview:default",   "core:app:default",   "core:image:default",
                                             "core:resources:default", "core:menu:default",  "core:tray:default"};

// One group of windows and what its pages may call. The span only refers to its permission array,
// which therefore has static storage.
struct Capability {
  std::array<std::string_view, 2> windows;
  std::span<const std::string_view> permissions;  // "core:default" stands for the core default set
};

constexpr std::string_view document_permissions[] = {"core:default", "core:window:allow-close",
                                                     "core:window:allow-set-title",
                                                     "core:webview:allow-create-webview-window", "dialog:default"};
// Audience windows get the core defaults but not set_title, window creation or the dialogs, so
// "plugin:window|set_title" ends up with the patterns "main" and "doc-*" alone.
constexpr std::string_view audience_permissions[] = {"core:default", "core:window:allow-close"};

constexpr Capability capabilities[] = {
    {{"main", "doc-*"}, document_permissions},
    {{"audience", "audience-*"}, audience_permissions},
};

// Null for an unknown id. "core:default" is unknown here too, as it has no row of its own and is
// expanded by build_capability_set().
const Permission* permission(std::string_view id) {
  for (const Permission& p : permissions)
    if (p.id == id) return &p;
  return nullptr;
}

// Adds the capability's window patterns to every command of the set, creating entries as needed.
// With module "plugin:event|" and commands "emit emit_to listen unlisten" it yields
// "plugin:event|emit", "plugin:event|emit_to" and so on.
void grant(std::vector<CapabilityEntry>& table, const Permission& p, const Capability& cap) {
  std::string_view rest = p.commands;
  while (!rest.empty()) {
    std::size_t end = rest.find(' ');
    std::string command = std::string(p.module) + std::string(rest.substr(0, end));
    // The last command has no blank after it; the remainder is then emptied to end the loop, since
    // npos + 1 would wrap to 0 and start over.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    // Searched linearly because the table is still unsorted while it is being built. Reusing the
    // entry keeps one per command, which matters as find() returns a single entry.
    auto it = std::find_if(table.begin(), table.end(), [&](const CapabilityEntry& e) { return e.command == command; });
    if (it == table.end()) it = table.insert(table.end(), CapabilityEntry{std::move(command), {}});
    // The same command can arrive through two sets: "plugin:window|close" is in both
    // core:window:default and core:window:allow-close. The test keeps each pattern once, giving
    // "main", "doc-*", "audience", "audience-*".
    for (std::string_view w : cap.windows)
      if (std::find(it->windows.begin(), it->windows.end(), w) == it->windows.end()) it->windows.emplace_back(w);
  }
}

}  // namespace

CapabilitySet::CapabilitySet(std::vector<CapabilityEntry> table) : table_(std::move(table)) {
  std::sort(table_.begin(), table_.end(),
            [](const CapabilityEntry& a, const CapabilityEntry& b) { return a.command < b.command; });
}

const CapabilityEntry* CapabilitySet::find(std::string_view command) const {
  // lower_bound gives the first entry not less than the command, which may be a different one or
  // the end, hence the equality test on the next line.
  auto it = std::lower_bound(table_.begin(), table_.end(), command,
                             [](const CapabilityEntry& e, std::string_view c) { return e.command < c; });
  return it != table_.end() && it->command == command ? &*it : nullptr;
}

std::expected<void, std::string> CapabilitySet::check(std::string_view command, std::string_view label) const {
  // An unknown command and a known one whose patterns do not match the label both end in the same
  // refusal.
  if (const CapabilityEntry* e = find(command))
    for (const std::string& pattern : e->windows)
      if (label_matches(pattern, label)) return {};
  return std::unexpected("Command " + std::string(command) + " not allowed by ACL");
}

CapabilitySet build_capability_set() {
  std::vector<CapabilityEntry> table;
  for (const Capability& cap : capabilities) {
    for (std::string_view id : cap.permissions) {
      if (id == "core:default") {
        // The lookup result is dereferenced untested, here and below, so every id in core_default
        // and in the capabilities needs a row in `permissions`.
        for (std::string_view part : core_default) grant(table, *permission(part), cap);
      } else {
        grant(table, *permission(id), cap);
      }
    }
  }
  return CapabilitySet(std::move(table));
}

bool label_matches(std::string_view pattern, std::string_view label) {
  // Iterative glob with one backtrack point: the last "*" seen and where it started matching.
  std::size_t p = 0, l = 0, star = std::string_view::npos, from = 0;
  // "doc-*" against "doc-12": four characters match, the star is noted at 4, and the label's
  // remaining two characters are then absorbed one at a time. "main" against "main-2" runs out of
  // pattern with no star to return to and fails.
  while (l < label.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      // The star first matches nothing; the pattern moves past it while the label stays where it
      // is.
      star = p++;
      from = l;
    } else if (p < pattern.size() && pattern[p] == label[l]) {
      ++p;
      ++l;
    } else if (star != std::string_view::npos) {
      // After a mismatch the last star takes one more character and the pattern resumes just
      // behind it. `from` only grows, so the retries end.
      p = star + 1;
      l = ++from;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Stars left over match the empty run, so "doc-*" also accepts "doc-"; any other leftover means
  // the label was too short.
  return p == pattern.size();
}

}  // namespace app_prisk_lib
