#pragma once
// content_hash: the key of a media store's content index, over the content type and then the
// bytes. It lives only in one store's memory: never written anywhere, never compared across stores
// or runs. Different content may share a hash; lookups confirm every match byte for byte.
#include <cstdint>
#include <span>
#include <string_view>

namespace core_model::media {

std::uint64_t content_hash(std::string_view content_type, std::span<const std::uint8_t> data);

}  // namespace core_model::media
