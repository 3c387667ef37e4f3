/*
 * Resolves a package part's scheme-colour name to its theme slot by a scan of a small constant
 * table, and compiles the JSON reader and writer of ThemeColorSlot once.
 */
#include "core_model/theme_color_slot.hpp"

namespace core_model::color {

std::optional<ThemeColorSlot> theme_color_slot_from_ooxml_name(std::string_view name) {
  using S = ThemeColorSlot;
  // Sixteen names cover twelve slots: each dark and light slot has two, so "dk1" and "tx1" both
  // give Dark1.
  static constexpr std::pair<std::string_view, S> kNames[] = {
      {"dk1", S::Dark1},       {"tx1", S::Dark1},       {"lt1", S::Light1},      {"bg1", S::Light1},
      {"dk2", S::Dark2},       {"tx2", S::Dark2},       {"lt2", S::Light2},      {"bg2", S::Light2},
      {"accent1", S::Accent1}, {"accent2", S::Accent2}, {"accent3", S::Accent3}, {"accent4", S::Accent4},
      {"accent5", S::Accent5}, {"accent6", S::Accent6}, {"hlink", S::Hyperlink}, {"folHlink", S::FollowedHyperlink},
  };
  for (const auto& [n, slot] : kNames)
    if (n == name) return slot;
  return std::nullopt;
}

}  // namespace core_model::color

JSON_CODEC_DEFINE(core_model::color::ThemeColorSlot)
