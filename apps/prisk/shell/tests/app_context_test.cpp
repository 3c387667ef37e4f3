/*
 * Pins the fixed values the application is built from. The first test builds the whole context
 * over the test page's assets and compares its configuration, package data, assets and grants. The
 * second reads single pixels of the window icon, and the third feeds the version and address
 * parsers good and malformed text. The tests share no state and can run in any order.
 */
#include "prisk_shell/app_context.hpp"

#include <gtest/gtest.h>

namespace app_prisk_lib {
// Declared outside the unnamed namespace, where the same line would declare a different function
// with internal linkage.
const AssetTable& test_page_assets();

namespace {
namespace PRISK_UNIQUE_ID {

TEST(AppContext, HoldsTheApplicationsConstants) {
  auto ctx = build_app_context(test_page_assets());
  ASSERT_TRUE(ctx) << ctx.error();
  const Config& c = ctx->config;
  EXPECT_EQ(c.product_name, "Velkora Prisk");
  EXPECT_EQ(c.version, (SemVer{3, 14159, 0, "", ""}));
  EXPECT_EQ(c.version.to_string(), "3.14159.0");
  EXPECT_EQ(std::count(c.identifier.begin(), c.identifier.end(), '.'), 2);
  EXPECT_EQ(c.build.frontend_dist, "../dist");
  EXPECT_EQ(c.build.dev_url.port, 1420);
  EXPECT_EQ(c.build.dev_url.path, "/");
  EXPECT_FALSE(c.security.asset_protocol_enabled);
  EXPECT_TRUE(c.plugins.empty());
  EXPECT_EQ(c.bundle.icons.front(), "icons/32x32.png");

  // An assertion that stops the test, since windows[0] is read below.
  ASSERT_EQ(c.windows.size(), 1u);
  // Fields not set here keep their defaults, so the comparison of whole structs also fails when
  // another field of the real window departs from its default.
  WindowConfig expected;
  expected.label = "main";
  expected.url = "index.html";
  expected.title = "Velkora Prisk";
  expected.width = 1200;
  expected.height = 800;
  expected.min_width = 800;
  expected.min_height = 600;
  EXPECT_EQ(c.windows[0], expected);

  EXPECT_EQ(ctx->package_info.name, "Velkora Prisk");
  EXPECT_EQ(ctx->package_info.version.to_string(), "3.14159.0");
  EXPECT_EQ(ctx->package_info.description, "Velkora Prisk desktop app");
  EXPECT_EQ(ctx->package_info.package_name, "app-prisk");
  EXPECT_TRUE(ctx->assets.get("/index.html"));
  EXPECT_TRUE(ctx->capabilities.check("plugin:window|set_title", "main"));
}

TEST(AppContext, TheWindowIconIsTheOrangeSquareWithAWhitePlayTriangle) {
  const Icon icon = default_window_icon();
  // 32 * 32 pixels of four bytes; the lambda's indexing relies on this size.
  ASSERT_EQ(icon.rgba.size(), 4096u);
  auto px = [&](int x, int y) {
    const std::uint8_t* p = &icon.rgba[(y * 32 + x) * 4];
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  // The pixel's samples reach unit 28 on each axis, still more than 225 away from the corner's
  // centre at (225, 225), so none of them hits the square.
  EXPECT_EQ(px(0, 0)[3], 0);                                          // outside the rounded corner
  EXPECT_EQ(px(16, 1), (std::array<int, 4>{0xC2, 0x41, 0x0C, 255}));  // the square's edge
  EXPECT_EQ(px(15, 13), (std::array<int, 4>{255, 255, 255, 255}));    // inside the triangle
  auto screen = px(9, 10);                                            // the lighter screen
  // Green lies between the square's 0x41 and full white: white at 0.55 over it comes to about 170.
  EXPECT_GT(screen[1], 0x41);
  EXPECT_LT(screen[1], 255);
}

TEST(SemVerAndAddresses, ParseOrRefuse) {
  EXPECT_EQ(parse_semver("1.2.3-rc.1+b5").value(), (SemVer{1, 2, 3, "rc.1", "b5"}));
  // Among the refused: missing or extra parts, a leading zero in "3.01.0" and an empty pre-release
  // after the hyphen.
  for (std::string_view bad : {"", "3", "3.1", "3.01.0", "3.1.0-", "a.b.c", "3.1.0.4", "-1.0.0"})
    EXPECT_FALSE(parse_semver(bad)) << bad;
  auto url = parse_dev_url("http://localhost:1420/");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "http");
  EXPECT_EQ(url->host, "localhost");
  for (std::string_view bad : {"localhost:1420", "http://localhost/", "http://localhost:99999/", "http://:1/"})
    EXPECT_FALSE(parse_dev_url(bad)) << bad;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
