#pragma once
// Where the page loads a document's media: "/media/{window label}/{media id}" on the app's origin
// (a query after it, which the page adds to tell decks apart, is not part of the path). The bytes
// come straight from the window's media store, so the page holds no copy of its own and the deck
// crosses to the page without them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core_model/media.hpp"
#include "prisk_shell/docs.hpp"

namespace app_prisk_lib {

struct MediaAddress {
  std::string label;
  std::uint32_t id = 0;
  bool operator==(const MediaAddress&) const = default;
};

// The window and id a path names; nothing for any other path.
std::optional<MediaAddress> media_address(std::string_view path);

// The item the path names, its bytes shared with the store; nothing when the path names no media,
// the label no window, or the id no item of that window's document.
std::optional<core_model::media::Media> window_media(windows::Docs& docs, std::string_view path);

}  // namespace app_prisk_lib
