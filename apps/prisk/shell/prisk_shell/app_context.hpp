#pragma once
// The application context: the constant record from which the shell builds the application —
// configuration (identity, the window definition, security, build and packaging settings),
// the asset provider over the embedded frontend, the default window icon, the package information
// and the capability set. Every value is fixed when the program is built.
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "prisk_shell/asset_table.hpp"
#include "prisk_shell/assets.hpp"
#include "prisk_shell/capabilities.hpp"
#include "prisk_shell/semver.hpp"
#include "prisk_shell/window_icon.hpp"

namespace app_prisk_lib {

// One window definition; every document window is made from a copy with another label.
struct WindowConfig {
  std::string label;
  std::string url;  // page of the embedded frontend
  std::string title;
  double width = 0, height = 0;
  std::optional<double> min_width, min_height, max_width, max_height;
  std::optional<double> x, y;  // none: the window manager places the window
  bool create = true;          // created by the framework at start
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  bool decorations = true, visible = true, focus = true, focusable = true;
  bool fullscreen = false, maximized = false, center = false, transparent = false;
  bool always_on_top = false, always_on_bottom = false, visible_on_all_workspaces = false;
  bool content_protected = false, skip_taskbar = false;
  bool drag_drop_enabled = true;  // files dragged onto the window are handled by the window
  bool operator==(const WindowConfig&) const = default;
};

struct SecurityConfig {
  std::optional<std::string> csp;      // served with every asset of the built page
  std::optional<std::string> dev_csp;  // development builds
  bool asset_protocol_enabled = false;
  std::vector<std::string> asset_protocol_scope;
};

struct DevUrl {
  std::string scheme, host;
  std::uint16_t port = 0;
  std::string path;
};

struct BuildConfig {
  std::string frontend_dist;  // relative to the shell's folder
  DevUrl dev_url;             // used only by development builds
};

struct BundleConfig {
  std::vector<std::string> icons;
};

struct Config {
  std::string product_name;
  SemVer version;
  std::string identifier;  // reverse-domain name; names the per-user data directory
  std::vector<WindowConfig> windows;
  SecurityConfig security;
  BuildConfig build;
  BundleConfig bundle;
  std::map<std::string, std::string> plugins;
};

struct PackageInfo {
  std::string name;
  SemVer version;
  std::string authors;
  std::string description;
  std::string package_name;
};

struct AppContext {
  Config config;
  AssetProvider assets;
  Icon default_window_icon;
  PackageInfo package_info;
  CapabilitySet capabilities;
};

// Assembles the context over the embedded asset table. Fails only when one of the constants does
// not parse (a version, the development-server address), which stops start-up.
std::expected<AppContext, std::string> build_app_context(const AssetTable& assets);

// "http://host:port/path"
std::expected<DevUrl, std::string> parse_dev_url(std::string_view text);

}  // namespace app_prisk_lib
