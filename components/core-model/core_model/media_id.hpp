#pragma once
// MediaId: the number under which a presentation's media store holds one item. Compared and
// ordered as an unsigned number; its JSON form is an integer from 0 to 4294967295. The store hands
// out ids from 1; 0 only comes from a file or a restore.
#include <compare>
#include <cstdint>
#include <functional>

#include "json/json.hpp"

namespace core_model::media {

struct MediaId {
  std::uint32_t value = 0;

  constexpr MediaId() = default;
  constexpr explicit MediaId(std::uint32_t v) : value(v) {}
  auto operator<=>(const MediaId&) const = default;
};

}  // namespace core_model::media

template <>
struct std::hash<core_model::media::MediaId> {
  std::size_t operator()(const core_model::media::MediaId& id) const noexcept {
    return std::hash<std::uint32_t>{}(id.value);
  }
};

template <>
struct json::Codec<core_model::media::MediaId>
    : json::NewtypeCodec<core_model::media::MediaId, &core_model::media::MediaId::value> {};
