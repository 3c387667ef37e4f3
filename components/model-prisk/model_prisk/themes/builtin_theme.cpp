/*
 * Builds the catalogue of built-in themes from a compact table of rows and hands out copies, one
 * by key or the whole list. The first request runs the build: each row passes through generate,
 * which fills a theme using the helpers of builtin_theme_parts and pairs it with a background
 * reference. Later requests read the same finished list.
 */
#include "model_prisk/themes/builtin_theme.hpp"

#include <array>
#include <cstdint>

#include "core_model/theme_color_slot.hpp"
#include "model_prisk/themes/builtin_theme_parts.hpp"

namespace model_prisk::themes {

namespace {

using core_model::color::ThemeColorSlot;
using core_model::units::Emu;

// One generated entry: display name (also the name of its colour, font and format schemes),
// heading and body font, line widths, tint, shade and shadow alpha of its format scheme, its
// background style index and colour slot, and its twelve colours in slot order.
struct ThemeRow {
  // Becomes the id that builtin_theme compares exactly, case included.
  std::string_view key;
  std::string_view name;
  std::string_view heading;
  std::string_view body;
  // In EMU, 12700 to the point: harbor's 9525, 15875 and 28575 are 0.75, 1.25 and 2.25 pt.
  std::array<Emu, 3> widths;
  // Tint, shade and alpha are in thousandths of a percent, so 60000 is 60 %.
  std::int32_t tint;
  std::int32_t shade;
  std::int32_t alpha;
  std::uint32_t bg_index;
  ThemeColorSlot bg_slot;
  std::array<std::string_view, 12> colors;
};

constexpr ThemeColorSlot L1 = ThemeColorSlot::Light1;
constexpr ThemeColorSlot L2 = ThemeColorSlot::Light2;

// clang-format off
constexpr std::array<ThemeRow, 7> rows{{
    {"harbor", "Harbor", "Georgia", "Verdana", {9525, 15875, 28575}, 60000, 75000, 45000, 1001, L1,
     {"1B1F24", "FFFFFF", "1F3A5F", "E6EEF5", "2E6F9E", "3FA7A3", "F2A541", "D9534F", "6C8EBF", "8BB174", "2E6F9E", "7A5C99"}},
    {"meadow", "Meadow", "Trebuchet MS", "Segoe UI", {6350, 12700, 25400}, 50000, 80000, 35000, 1002, L2,
     {"222B1F", "FFFFFF", "36502E", "EEF3E6", "5B8C3A", "A3C14A", "E0B341", "C9663D", "4F8A8B", "9A7AA0", "3B7D3A", "7D6B91"}},
    {"ember", "Ember", "Franklin Gothic Medium", "Franklin Gothic Book", {12700, 19050, 31750}, 45000, 65000, 55000, 1003, L2,
     {"2B1D1A", "FFFFFF", "5A2A1F", "F8EDE6", "C2462B", "E8833A", "F2C14E", "8E5A9A", "3E7CB1", "6B8E4E", "C2462B", "8E5A9A"}},
    {"basalt", "Basalt", "Century Gothic", "Century Gothic", {9525, 19050, 38100}, 70000, 70000, 60000, 1001, L1,
     {"1A1A1A", "FFFFFF", "3A3F44", "ECEDEE", "4A90A4", "A4C639", "F5A623", "D0021B", "7B8D8E", "9B59B6", "4A90A4", "7B8D8E"}},
    {"orchard", "Orchard", "Palatino Linotype", "Gill Sans MT", {6350, 15875, 25400}, 55000, 72000, 40000, 1002, L2,
     {"2A2133", "FFFFFF", "4B2E5C", "F3EEF6", "8E44AD", "D35D6E", "F0A04B", "5DA271", "3D8EB9", "B8860B", "6C3483", "A569BD"}},
    {"lagoon", "Lagoon", "Segoe UI Light", "Segoe UI", {9525, 12700, 22225}, 40000, 78000, 30000, 1003, L1,
     {"102A33", "FFFFFF", "0E4D5C", "E3F4F4", "00A6A6", "FF7F50", "FFD166", "118AB2", "6A4C93", "8AC926", "118AB2", "6A4C93"}},
    {"sandstone", "Sandstone", "Book Antiqua", "Garamond", {6350, 12700, 19050}, 65000, 68000, 50000, 1003, L2,
     {"2E2A24", "FFFFFF", "5C4B37", "F4EFE6", "B5835A", "7A9E7E", "D4A373", "8C6E54", "5F7C8A", "C9816B", "7A5B3A", "8C6E54"}},
}};
// clang-format on

constexpr std::array<std::string_view, 8> keys{"office", "harbor",  "meadow", "ember",
                                               "basalt", "orchard", "lagoon", "sandstone"};

// The colour stays a reference to a theme slot instead of a fixed Rgb, so it follows the colours
// of the theme it is resolved against.
theme::Background style_background(std::uint32_t index, ThemeColorSlot slot) {
  return theme::Background{theme::BgStyleRef{index, core_model::color::Color{core_model::color::ThemeColor{slot, 0}}}};
}

BuiltinTheme generate(const ThemeRow& row) {
  theme::Theme t;
  t.name = row.name;
  t.colors.name = row.name;
  // Position alone decides the slot: harbor's "1B1F24" goes to index 0. A text that hex cannot
  // read turns black without an error, so a typing slip in a row shows only in the result.
  for (std::size_t i = 0; i < row.colors.size(); ++i) t.colors.colors[i] = hex(row.colors[i]);
  t.fonts = fonts(row.name, row.heading, row.body);
  t.format = scheme(row.name, row.tint, row.shade, row.widths, row.alpha);
  return BuiltinTheme{std::string(row.key), std::move(t), style_background(row.bg_index, row.bg_slot)};
}

// The eight entries, generated once by whichever thread comes first and read-only afterwards:
// callers get copies, so nobody can change the table.
const std::vector<BuiltinTheme>& table() {
  // If the build throws, the static stays uninitialised and the next call tries again.
  static const std::vector<BuiltinTheme> all = [] {
    std::vector<BuiltinTheme> out;
    out.reserve(keys.size());
    // Office has no row: it is the default-constructed Theme, so changing those defaults changes
    // this entry too. It comes first, and the others follow in row order with ids taken from their
    // rows, not from keys.
    out.push_back(BuiltinTheme{std::string(keys[0]), theme::Theme{}, style_background(1001, L1)});
    for (const ThemeRow& row : rows) out.push_back(generate(row));
    return out;
  }();
  return all;
}

}  // namespace

// An unknown key, the empty one included, gives none.
std::optional<BuiltinTheme> builtin_theme(std::string_view key) {
  for (const BuiltinTheme& entry : table())
    if (entry.id == key) return entry;
  return std::nullopt;
}

// Each call copies all eight themes; builtin_theme copies just the one asked for.
std::vector<BuiltinTheme> builtin_themes() { return table(); }

}  // namespace model_prisk::themes

JSON_CODEC_DEFINE(model_prisk::themes::BuiltinTheme)
