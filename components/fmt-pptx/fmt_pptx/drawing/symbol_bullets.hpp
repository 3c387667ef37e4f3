#pragma once
// Bullets drawn from a symbol font (Wingdings, Wingdings 2 and 3, Symbol): the file gives the
// character by its slot in the font ("l", "§", "Ø", or the same slot shifted into the private use
// area, U+F06C), which any other font draws as a letter. The model holds a bullet as the text it
// shows, so such a bullet is read as the Unicode character of the glyph the symbol font draws there
// (a widely drawn one of the same shape where the exact one is rare in fonts).
#include <optional>
#include <string>
#include <string_view>

namespace fmt_pptx::drawing {

// Whether a typeface is one of the symbol fonts of the table (the name compared without regard to
// case).
bool is_symbol_font(std::string_view typeface);

// The Unicode text of a bullet character `text` in `typeface`; none when the typeface is not a
// symbol font of the table, or the character is not one of its bullets.
std::optional<std::string> symbol_bullet(std::string_view typeface, std::string_view text);

}  // namespace fmt_pptx::drawing
