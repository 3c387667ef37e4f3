#include "core_model/content_hash.hpp"

#include <functional>

namespace core_model::media {

std::uint64_t content_hash(std::string_view content_type, std::span<const std::uint8_t> data) {
  // The library's string hash reads several bytes a step, which matters for media of megabytes.
  const std::hash<std::string_view> hash;
  const std::uint64_t type_hash = hash(content_type);
  const std::uint64_t data_hash = hash(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  // Mixed so that swapping the two parts gives a different key.
  return type_hash * 0x9E3779B97F4A7C15ULL ^ data_hash;
}

}  // namespace core_model::media
