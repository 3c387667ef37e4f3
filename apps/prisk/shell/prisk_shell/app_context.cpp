/*
 * Builds the application's constant configuration record from the literals below. The version and
 * the development address are parsed on the way, and the first that fails to parse ends the build
 * with its error. The finished context also takes in the asset provider, the window icon and the
 * capability set.
 */
#include "prisk_shell/app_context.hpp"

#include <charconv>

#include "base/try.hpp"

namespace app_prisk_lib {

namespace {

constexpr std::string_view product_name = "Velkora Prisk";
constexpr std::string_view version = "3.14159.0";
constexpr std::string_view identifier = "com.velkora.prisk";
constexpr std::string_view dev_url = "http://localhost:1420/";

// The page allows only its own scripts: no inline script, no eval, no plug-in objects and no <base>
// that could redirect relative script addresses elsewhere.
constexpr std::string_view content_security_policy = "script-src 'self'; object-src 'none'; base-uri 'none'";

WindowConfig main_window() {
  WindowConfig w;
  w.label = "main";
  w.url = "index.html";
  w.title = std::string(product_name);
  w.width = 1200;
  w.height = 800;
  w.min_width = 800;
  w.min_height = 600;
  return w;
}

}  // namespace

std::expected<DevUrl, std::string> parse_dev_url(std::string_view text) {
  auto fail = [&] { return std::unexpected("invalid development server address \"" + std::string(text) + "\""); };
  DevUrl url;
  auto scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos || scheme_end == 0) return fail();
  url.scheme = std::string(text.substr(0, scheme_end));
  std::string_view rest = text.substr(scheme_end + 3);
  auto path_start = rest.find('/');
  std::string_view authority = rest.substr(0, path_start);
  url.path = path_start == std::string_view::npos ? "/" : std::string(rest.substr(path_start));
  // Searched from the right, so that colons inside the host stay with it: "[::1]:80" gives host
  // "[::1]" and port 80.
  auto colon = authority.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return fail();
  url.host = std::string(authority.substr(0, colon));
  std::string_view port = authority.substr(colon + 1);
  auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), url.port);
  // The whole text after the colon must be a number that fits 16 bits: "80x" stops early and 65536
  // is out of range, so both fail.
  if (port.empty() || ec != std::errc() || end != port.data() + port.size()) return fail();
  return url;
}

std::expected<AppContext, std::string> build_app_context(const AssetTable& assets) {
  Config config;
  config.product_name = std::string(product_name);
  config.version = TRY(parse_semver(version));
  config.identifier = std::string(identifier);
  config.windows.push_back(main_window());
  config.security.csp = std::string(content_security_policy);
  config.build.frontend_dist = "../dist";
  config.build.dev_url = TRY(parse_dev_url(dev_url));
  config.bundle.icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                         "icons/icon.ico"};

  // Copies the version out of config, so it has to be built before config is moved into the
  // context below.
  PackageInfo package{std::string(product_name), config.version, "", "Velkora Prisk desktop app", "app-prisk"};
  // The provider keeps a pointer to the table, so `assets` must outlive the returned context.
  return AppContext{std::move(config), AssetProvider(assets), default_window_icon(), std::move(package),
                    build_capability_set()};
}

}  // namespace app_prisk_lib
