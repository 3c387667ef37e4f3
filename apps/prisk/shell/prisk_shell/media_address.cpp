#include "prisk_shell/media_address.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "prisk_shell/displays.hpp"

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

bool may_load_media_of(std::string_view requester, std::string_view owner) {
  return !requester.empty() && (requester == owner || requester == displays::audience_label(owner));
}

namespace {

// A token of a media type (RFC 9110): letters, digits and "!#$&-^_.+", at most 127 of them.
bool is_type_token(std::string_view s) {
  if (s.empty() || s.size() > 127) return false;
  for (char c : s) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!plain && std::string_view("!#$&-^_.+").find(c) == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

std::string served_media_type(std::string_view declared) {
  constexpr std::string_view fallback = "application/octet-stream";
  std::string type;
  for (char c : declared.substr(0, declared.find(';'))) type += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
  const auto slash = type.find('/');
  if (slash == std::string::npos) return std::string(fallback);
  const std::string_view top = std::string_view(type).substr(0, slash);
  const std::string_view sub = std::string_view(type).substr(slash + 1);
  constexpr std::array<std::string_view, 3> drawn = {"image", "audio", "video"};
  if (std::find(drawn.begin(), drawn.end(), top) == drawn.end() || !is_type_token(sub)) return std::string(fallback);
  return type;
}

std::optional<core_model::media::Media> window_media(windows::Docs& docs, std::string_view path,
                                                     std::string_view requester) {
  const auto address = media_address(path);
  if (!address || !may_load_media_of(requester, address->label)) return std::nullopt;
  const auto doc = docs.get(address->label);
  if (!doc) return std::nullopt;
  return doc->state.with_host([&](windows::EngineHost& host) -> std::optional<core_model::media::Media> {
    const auto* item = host.document().presentation.media.get(core_model::media::MediaId{address->id});
    if (!item) return std::nullopt;
    core_model::media::Media served = *item;
    served.content_type = served_media_type(served.content_type);
    return served;
  });
}

}  // namespace app_prisk_lib
