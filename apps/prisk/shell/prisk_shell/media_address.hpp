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

// Whether the window labelled `requester` may load the media of the window labelled `owner`: its own
// document's, and an audience window its presenter's (the show it draws is that document's).
bool may_load_media_of(std::string_view requester, std::string_view owner);

// The type a media item is served with: the declared one when it is a well-formed image, audio or
// video type (lower case, parameters left out), else "application/octet-stream". The declared type
// is the file's word, and the page draws nothing else.
std::string served_media_type(std::string_view declared);

// The item the path names, for the window labelled `requester`, its bytes shared with the store and
// its type as served; nothing when the path names no media, the label no window whose media the
// requester may load, or the id no item of that window's document.
std::optional<core_model::media::Media> window_media(windows::Docs& docs, std::string_view path,
                                                     std::string_view requester);

}  // namespace app_prisk_lib
