#include "prisk_shell/media_address.hpp"

#include <charconv>

namespace app_prisk_lib {

std::optional<MediaAddress> media_address(std::string_view path) {
  constexpr std::string_view prefix = "/media/";
  if (!path.starts_with(prefix)) return std::nullopt;
  path.remove_prefix(prefix.size());
  const auto slash = path.find('/');
  if (slash == std::string_view::npos || slash == 0) return std::nullopt;
  const std::string_view label = path.substr(0, slash);
  const std::string_view digits = path.substr(slash + 1);
  if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return MediaAddress{std::string(label), id};
}

std::optional<core_model::media::Media> window_media(windows::Docs& docs, std::string_view path) {
  const auto address = media_address(path);
  if (!address) return std::nullopt;
  const auto doc = docs.get(address->label);
  if (!doc) return std::nullopt;
  return doc->state.with_host([&](windows::EngineHost& host) -> std::optional<core_model::media::Media> {
    const auto* item = host.document().presentation.media.get(core_model::media::MediaId{address->id});
    if (!item) return std::nullopt;
    return *item;
  });
}

}  // namespace app_prisk_lib
