#include "fmt_pptx/drawing/symbol_bullets.hpp"

#include <array>
#include <cstdint>
#include <utility>

#include "base/ascii.hpp"
#include "base/utf8.hpp"

namespace fmt_pptx::drawing {

namespace {

enum class SymbolFont : std::uint8_t { Wingdings, Wingdings2, Wingdings3, Symbol };

constexpr std::array<std::pair<std::string_view, SymbolFont>, 4> kFonts{{{"wingdings", SymbolFont::Wingdings},
                                                                         {"wingdings 2", SymbolFont::Wingdings2},
                                                                         {"wingdings 3", SymbolFont::Wingdings3},
                                                                         {"symbol", SymbolFont::Symbol}}};

struct Glyph {
  SymbolFont font;
  std::uint8_t slot;
  char32_t shown;
};

// The glyphs of the fonts that serve as bullets: discs and circles, squares, diamonds, arrows and
// triangles, stars, checks and crosses, hands and faces.
constexpr Glyph kGlyphs[] = {
    {SymbolFont::Wingdings, 0x46, U'\u261E'},   // ☞
    {SymbolFont::Wingdings, 0x4A, U'\u263A'},   // ☺
    {SymbolFont::Wingdings, 0x6C, U'\u25CF'},   // ●
    {SymbolFont::Wingdings, 0x6D, U'\u274D'},   // ❍
    {SymbolFont::Wingdings, 0x6E, U'\u25A0'},   // ■
    {SymbolFont::Wingdings, 0x6F, U'\u25A1'},   // □
    {SymbolFont::Wingdings, 0x70, U'\u25A1'},   // □ (bold)
    {SymbolFont::Wingdings, 0x71, U'\u2751'},   // ❑
    {SymbolFont::Wingdings, 0x72, U'\u2752'},   // ❒
    {SymbolFont::Wingdings, 0x73, U'\u29EB'},   // ⧫ (medium)
    {SymbolFont::Wingdings, 0x74, U'\u29EB'},   // ⧫
    {SymbolFont::Wingdings, 0x75, U'\u25C6'},   // ◆
    {SymbolFont::Wingdings, 0x76, U'\u2756'},   // ❖
    {SymbolFont::Wingdings, 0x77, U'\u2666'},   // ♦ (small)
    {SymbolFont::Wingdings, 0x9E, U'\u2219'},   // ∙
    {SymbolFont::Wingdings, 0x9F, U'\u2022'},   // •
    {SymbolFont::Wingdings, 0xA1, U'\u25CB'},   // ○
    {SymbolFont::Wingdings, 0xA4, U'\u25C9'},   // ◉
    {SymbolFont::Wingdings, 0xA7, U'\u25AA'},   // ▪
    {SymbolFont::Wingdings, 0xA8, U'\u25FB'},   // ◻
    {SymbolFont::Wingdings, 0xAB, U'\u2605'},   // ★
    {SymbolFont::Wingdings, 0xD8, U'\u27A2'},   // ➢
    {SymbolFont::Wingdings, 0xE8, U'\u2794'},   // ➔
    {SymbolFont::Wingdings, 0xF0, U'\u21E8'},   // ⇨
    {SymbolFont::Wingdings, 0xFB, U'\u2717'},   // ✗
    {SymbolFont::Wingdings, 0xFC, U'\u2713'},   // ✓
    {SymbolFont::Wingdings, 0xFD, U'\u2612'},   // ☒
    {SymbolFont::Wingdings, 0xFE, U'\u2611'},   // ☑
    {SymbolFont::Wingdings2, 0x4F, U'\u2717'},  // ✗
    {SymbolFont::Wingdings2, 0x50, U'\u2713'},  // ✓
    {SymbolFont::Wingdings2, 0x52, U'\u2611'},  // ☑
    {SymbolFont::Wingdings2, 0x54, U'\u2612'},  // ☒
    {SymbolFont::Wingdings2, 0x96, U'\u2022'},  // •
    {SymbolFont::Wingdings2, 0x97, U'\u2022'},  // • (a size larger)
    {SymbolFont::Wingdings2, 0x98, U'\u25CF'},  // ●
    {SymbolFont::Wingdings2, 0x99, U'\u25CB'},  // ○
    {SymbolFont::Wingdings2, 0x9D, U'\u2299'},  // ⊙
    {SymbolFont::Wingdings2, 0x9E, U'\u25C9'},  // ◉
    {SymbolFont::Wingdings2, 0xA1, U'\u25FE'},  // ◾
    {SymbolFont::Wingdings2, 0xA2, U'\u25A0'},  // ■
    {SymbolFont::Wingdings2, 0xA3, U'\u25A1'},  // □
    {SymbolFont::Wingdings2, 0xAE, U'\u25C6'},  // ◆
    {SymbolFont::Wingdings2, 0xB7, U'\u29EB'},  // ⧫
    {SymbolFont::Wingdings2, 0xF0, U'\u2739'},  // ✹
    {SymbolFont::Wingdings3, 0x70, U'\u25B2'},  // ▲
    {SymbolFont::Wingdings3, 0x71, U'\u25BC'},  // ▼
    {SymbolFont::Wingdings3, 0x72, U'\u25B3'},  // △
    {SymbolFont::Wingdings3, 0x73, U'\u25BD'},  // ▽
    {SymbolFont::Wingdings3, 0x74, U'\u25C0'},  // ◀
    {SymbolFont::Wingdings3, 0x75, U'\u25B6'},  // ▶
    {SymbolFont::Wingdings3, 0x76, U'\u25C1'},  // ◁
    {SymbolFont::Wingdings3, 0x77, U'\u25B7'},  // ▷
    {SymbolFont::Wingdings3, 0x7D, U'\u25BA'},  // ► (right-angled)
    {SymbolFont::Wingdings3, 0x84, U'\u25BA'},  // ►
    {SymbolFont::Symbol, 0x2A, U'\u2217'},      // ∗
    {SymbolFont::Symbol, 0x2D, U'\u2212'},      // −
    {SymbolFont::Symbol, 0xA7, U'\u2663'},      // ♣
    {SymbolFont::Symbol, 0xA8, U'\u2666'},      // ♦
    {SymbolFont::Symbol, 0xA9, U'\u2665'},      // ♥
    {SymbolFont::Symbol, 0xAA, U'\u2660'},      // ♠
    {SymbolFont::Symbol, 0xAE, U'\u2192'},      // →
    {SymbolFont::Symbol, 0xB7, U'\u2022'},      // •
    {SymbolFont::Symbol, 0xD6, U'\u221A'},      // √
    {SymbolFont::Symbol, 0xDE, U'\u21D2'},      // ⇒
    {SymbolFont::Symbol, 0xE0, U'\u25CA'},      // ◊
};

std::optional<SymbolFont> font_of(std::string_view typeface) {
  for (const auto& [name, font] : kFonts)
    if (base::ascii::equal_folded(typeface, name)) return font;
  return std::nullopt;
}

// The font slot a bullet character stands for: a character below U+0100 as it is, one of
// U+F020..U+F0FF (the slots shifted into the private use area) less U+F000.
std::optional<std::uint8_t> slot_of(std::string_view text) {
  std::size_t i = 0;
  const char32_t c = text.empty() ? 0 : base::utf8::decode(text, i);
  if (i != text.size()) return std::nullopt;
  if (c >= 0x20 && c <= 0xFF) return static_cast<std::uint8_t>(c);
  if (c >= 0xF020 && c <= 0xF0FF) return static_cast<std::uint8_t>(c - 0xF000);
  return std::nullopt;
}

}  // namespace

bool is_symbol_font(std::string_view typeface) { return font_of(typeface).has_value(); }

std::optional<std::string> symbol_bullet(std::string_view typeface, std::string_view text) {
  const auto font = font_of(typeface);
  const auto slot = font ? slot_of(text) : std::nullopt;
  if (!slot) return std::nullopt;
  for (const Glyph& g : kGlyphs)
    if (g.font == *font && g.slot == *slot) {
      std::string shown;
      base::utf8::append(shown, g.shown);
      return shown;
    }
  return std::nullopt;
}

}  // namespace fmt_pptx::drawing
