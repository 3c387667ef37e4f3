#pragma once
// MediaEntryRef: a stored item seen as an entry of the list form, borrowing the store's content
// type and bytes so that writing a store copies nothing. Valid while the store is unchanged.
#include <cstdint>
#include <span>
#include <string_view>

#include "core_model/media_id.hpp"
#include "json/json.hpp"

namespace core_model::media {

struct MediaEntryRef {
  MediaId id;
  std::string_view content_type;
  std::span<const std::uint8_t> data;
};

}  // namespace core_model::media

// Written only, as the MediaEntry form. Written by hand because its members are borrowed views,
// which the record table cannot read into.
template <>
struct json::Codec<core_model::media::MediaEntryRef> {
  static void write(json::Writer& w, const core_model::media::MediaEntryRef& entry);
};
