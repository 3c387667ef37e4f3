#include "prisk_core/dispatch/save_options.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace prisk_core::dispatch {
namespace {

std::uint32_t clamp_zoom(std::uint32_t zoom) { return std::clamp<std::uint32_t>(zoom, 10, 400); }

std::uint32_t clamp_pane(std::uint32_t size) { return std::min<std::uint32_t>(size, 100000); }

std::optional<std::uint8_t> date_format(std::string_view key) {
  if (key.starts_with('+')) key.remove_prefix(1);
  if (key.empty()) return std::nullopt;
  unsigned value = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 255) return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

void apply_view_state(model_prisk::view::ViewProps& view, const std::optional<model_prisk::view::ViewKind>& last_view,
                      const std::optional<ViewState>& state) {
  if (last_view) view.last_view = *last_view;
  if (!state) return;
  view.zoom = state->zoom ? std::optional(clamp_zoom(*state->zoom)) : std::nullopt;
  if (state->sorter_zoom) view.sorter_zoom = clamp_zoom(*state->sorter_zoom);
  if (state->restored_left) view.restored_left = clamp_pane(*state->restored_left);
  if (state->restored_top) view.restored_top = clamp_pane(*state->restored_top);
}

fmt_pptx::drawing::DateTexts date_text_map(const std::optional<std::map<std::string, std::string>>& texts) {
  fmt_pptx::drawing::DateTexts out;
  if (!texts) return out;
  // The map is in byte order of its keys, so a later key of the same number replaces an earlier.
  for (const auto& [key, text] : *texts)
    if (const auto format = date_format(key)) out.insert_or_assign(*format, text);
  return out;
}

}  // namespace prisk_core::dispatch
