// The page's media addresses: which window and item a path names, and the item served from that
// window's store.
#include "prisk_shell/media_address.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace app_prisk_lib {
namespace {
namespace PRISK_UNIQUE_ID {

TEST(MediaAddress, NamesAWindowAndAnItem) {
  struct Case {
    std::string_view path;
    std::optional<MediaAddress> address;
  };
  const std::vector<Case> cases = {
      {"/media/main/1", MediaAddress{"main", 1}},
      {"/media/doc-2/4294967295", MediaAddress{"doc-2", 4294967295u}},
      {"/media/main/0", MediaAddress{"main", 0}},
      {"/media/main/4294967296", std::nullopt},
      {"/media/main/12345678901", std::nullopt},
      {"/media/main/", std::nullopt},
      {"/media/main/1/2", std::nullopt},
      {"/media/main/-1", std::nullopt},
      {"/media/main/1a", std::nullopt},
      {"/media//1", std::nullopt},
      {"/media/main", std::nullopt},
      {"/index.html", std::nullopt},
      {"/assets/media/main/1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(media_address(c.path), c.address) << c.path;
}

TEST(MediaAddress, ServesTheItemOfTheNamedWindowsDocument) {
  windows::Docs docs;
  const auto id = docs.doc("doc-1")->state.with_host([](windows::EngineHost& host) {
    return host.untracked_document().presentation.media.insert("video/mp4", std::vector<std::uint8_t>{1, 2, 3});
  });
  docs.doc("main");
  const auto served = window_media(docs, "/media/doc-1/" + std::to_string(id.value));
  ASSERT_TRUE(served.has_value());
  EXPECT_EQ(served->content_type, "video/mp4");
  EXPECT_EQ(served->data.to_vector(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(window_media(docs, "/media/main/" + std::to_string(id.value)), std::nullopt) << "another window's store";
  EXPECT_EQ(window_media(docs, "/media/doc-1/" + std::to_string(id.value + 1)), std::nullopt);
  EXPECT_EQ(window_media(docs, "/media/doc-9/" + std::to_string(id.value)), std::nullopt) << "no such window";
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
