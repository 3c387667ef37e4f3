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

TEST(MediaAddress, ServesAWindowOnlyItsOwnDocumentsMedia) {
  windows::Docs docs;
  const auto id = docs.doc("doc-1")->state.with_host([](windows::EngineHost& host) {
    return host.untracked_document().presentation.media.insert("video/mp4", std::vector<std::uint8_t>{1, 2, 3});
  });
  docs.doc("main");
  const std::string path = "/media/doc-1/" + std::to_string(id.value);
  const auto served = window_media(docs, path, "doc-1");
  ASSERT_TRUE(served.has_value());
  EXPECT_EQ(served->content_type, "video/mp4");
  EXPECT_EQ(served->data.to_vector(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(window_media(docs, path, "audience-doc-1").has_value()) << "the window's audience draws its show";

  struct Refused {
    std::string path;
    std::string_view requester;
    std::string_view why;
  };
  const std::vector<Refused> refused = {
      {path, "main", "another window's page"},
      {path, "audience", "the audience of another window"},
      {path, "", "a view that is no window of the app"},
      {"/media/main/" + std::to_string(id.value), "main", "an item of another window's store"},
      {"/media/doc-1/" + std::to_string(id.value + 1), "doc-1", "no such item"},
      {"/media/doc-9/" + std::to_string(id.value), "doc-9", "no such window"},
  };
  for (const auto& r : refused) EXPECT_EQ(window_media(docs, r.path, r.requester), std::nullopt) << r.why;
}

TEST(MediaAddress, ServesOnlyWellFormedImageAudioAndVideoTypes) {
  struct Case {
    std::string_view declared, served;
  };
  const std::vector<Case> cases = {
      {"image/png", "image/png"},
      {"image/svg+xml", "image/svg+xml"},
      {"Image/JPEG", "image/jpeg"},
      {"audio/mpeg; rate=44100", "audio/mpeg"},
      {"video/vnd.dlna.mpeg-tts", "video/vnd.dlna.mpeg-tts"},
      {"image/x-emf", "image/x-emf"},
      {"text/html", "application/octet-stream"},
      {"application/javascript", "application/octet-stream"},
      {"", "application/octet-stream"},
      {"image/", "application/octet-stream"},
      {"image", "application/octet-stream"},
      {"image/png\r\nX-Injected: 1", "application/octet-stream"},
      {"image/png\nX: 1", "application/octet-stream"},
      {" image/png", "application/octet-stream"},
      {"image/pn g", "application/octet-stream"},
      {"image/p\xc3\xa9", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(served_media_type(c.declared), c.served) << c.declared;

  windows::Docs docs;
  const auto id = docs.doc("main")->state.with_host([](windows::EngineHost& host) {
    return host.untracked_document().presentation.media.insert("text/html", std::vector<std::uint8_t>{'<', 'p'});
  });
  const auto served = window_media(docs, "/media/main/" + std::to_string(id.value), "main");
  ASSERT_TRUE(served.has_value());
  EXPECT_EQ(served->content_type, "application/octet-stream");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace app_prisk_lib
