#include "model_prisk/motion/parse_path.hpp"

#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/ascii.hpp"
#include "base/decimal.hpp"
#include "base/quoted.hpp"
#include "base/try.hpp"
#include "base/utf8.hpp"
#include "base/white_space.hpp"

namespace model_prisk::motion {
namespace {

struct Token {
  enum class Kind : std::uint8_t { Command, Number } kind;
  char letter = 0;  // a command's letter
  double value = 0;
  std::string_view text;  // a number's text
};

using Fail = std::unexpected<std::string>;

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool is_sign(char32_t c) { return c == '+' || c == '-'; }
bool is_exponent_mark(char32_t c) { return c == 'e' || c == 'E'; }
bool is_command_letter(char32_t c) {
  switch (c) {
    case 'C':
    case 'L':
    case 'M':
    case 'Z':
    case 'c':
    case 'l':
    case 'm':
    case 'z': return true;
    default: return false;
  }
}

// The character as a message shows it: in single quotes, with a quote, a backslash and the usual
// control escapes written with a backslash, and every other character that cannot be printed (or
// that combines with the one before it) as \u{hex}.
std::string char_literal(char32_t c) {
  std::string out = "'";
  switch (c) {
    case '\'': out += "\\'"; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    case '\0': out += "\\0"; break;
    default: {
      auto cp = static_cast<UChar32>(c);
      if (c <= 0x10FFFF && u_isprint(cp) && !u_hasBinaryProperty(cp, UCHAR_GRAPHEME_EXTEND)) {
        base::utf8::append(out, c);
      } else {
        std::string hex;
        for (char32_t v = c; v != 0 || hex.empty(); v >>= 4) hex.insert(hex.begin(), base::ascii::hex_digit(v & 0xF));
        out += "\\u{" + hex + "}";
      }
    }
  }
  out += "'";
  return out;
}

std::string bad_number(std::string_view token) { return "bad number " + base::quoted(token) + " in motion path"; }

// The value of a number token in the usual decimal notation. A value too small for a double
// reads as zero; one too large, or another notation, gives none.
std::optional<double> number_value(std::string_view t) {
  const auto v = base::decimal::read(t, base::decimal::Underflow::ToZero);
  if (!v) return std::nullopt;
  return *v;
}

// Pass 1: the whole text as tokens, or the first character or number error.
std::expected<std::vector<Token>, std::string> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  auto peek = [&](std::size_t at) -> char32_t {
    if (at >= text.size()) return 0xFFFFFFFF;
    return base::utf8::decode(text, at);
  };
  while (i < text.size()) {
    const std::size_t at = i;
    const char32_t c = base::utf8::decode(text, i);
    if (c == ',' || base::is_white_space(c)) continue;
    if (is_command_letter(c) || is_exponent_mark(c)) {
      tokens.push_back({Token::Kind::Command, static_cast<char>(c), 0, {}});
      continue;
    }
    if (is_digit(c) || is_sign(c) || c == '.') {
      // A number goes on over digits and points, an exponent mark followed by a digit or a sign,
      // and a sign right after an exponent mark. All of these are ASCII, so bytes are scalars here.
      std::size_t end = i;
      while (end < text.size()) {
        const char ch = text[end];
        if (is_ascii_digit(ch) || ch == '.') {
          ++end;
        } else if (is_exponent_mark(static_cast<unsigned char>(ch))) {
          const char32_t next = peek(end + 1);
          if (!is_digit(next) && !is_sign(next)) break;
          end += 2;  // the mark and the digit or sign after it
        } else {
          break;
        }
      }
      i = end;
      const std::string_view token = text.substr(at, end - at);
      auto v = number_value(token);
      if (!v) return Fail(bad_number(token));
      tokens.push_back({Token::Kind::Number, 0, *v, token});
      continue;
    }
    return Fail("unexpected " + char_literal(c) + " in motion path");
  }
  return tokens;
}

std::size_t numbers_taken(char letter) {
  switch (letter) {
    case 'M':
    case 'm':
    case 'L':
    case 'l': return 2;
    case 'C':
    case 'c': return 6;
    default: return 0;
  }
}

std::string needs_numbers(char letter, std::size_t count) {
  return std::string("motion path command ") + letter + " needs " + std::to_string(count) + " numbers";
}

bool numbers_follow(const std::vector<Token>& tokens, std::size_t from, std::size_t count) {
  if (from + count > tokens.size()) return false;
  for (std::size_t k = from; k < from + count; ++k)
    if (tokens[k].kind != Token::Kind::Number) return false;
  return true;
}

}  // namespace

std::expected<std::vector<PathCmd>, std::string> parse_path(std::string_view text) {
  const std::vector<Token> tokens = TRY(tokenize(text));
  if (tokens.empty()) return Fail("empty motion path");
  const Token& first = tokens.front();
  if (first.kind == Token::Kind::Number) return Fail("motion path must start with a command");
  if (is_exponent_mark(static_cast<unsigned char>(first.letter))) return Fail("empty motion path");
  if (first.letter != 'M' && first.letter != 'm') {
    const std::size_t count = numbers_taken(first.letter);
    if (!numbers_follow(tokens, 1, count)) return Fail(needs_numbers(first.letter, count));
    return Fail("motion path must start with M");
  }

  std::vector<PathCmd> out;
  double cur_x = 0, cur_y = 0, start_x = 0, start_y = 0;
  char command = 0;
  std::size_t i = 0;
  while (i < tokens.size()) {
    const Token& t = tokens[i];
    if (t.kind == Token::Kind::Command) {
      if (is_exponent_mark(static_cast<unsigned char>(t.letter))) break;  // the end mark; the rest is ignored
      command = t.letter;
      ++i;
    } else if (command == 'Z' || command == 'z') {
      return Fail("motion path must start with a command");
    } else if (command == 'M' || command == 'm') {
      command = command == 'M' ? 'L' : 'l';  // a repeated move draws lines
    }
    const std::size_t count = numbers_taken(command);
    if (!numbers_follow(tokens, i, count)) return Fail(needs_numbers(command, count));
    const bool relative = command >= 'a';
    // Coordinates of point k of the command, made absolute against the point before the command.
    std::optional<std::string_view> overflow;
    auto coord = [&](std::size_t k, double base) {
      const Token& n = tokens[i + k];
      const double v = relative ? n.value + base : n.value;
      if (!std::isfinite(v) && !overflow) overflow = n.text;
      return v;
    };
    switch (command) {
      case 'M':
      case 'm': {
        const double x = coord(0, cur_x), y = coord(1, cur_y);
        out.push_back(MoveTo{x, y});
        cur_x = start_x = x;
        cur_y = start_y = y;
        break;
      }
      case 'L':
      case 'l': {
        const double x = coord(0, cur_x), y = coord(1, cur_y);
        out.push_back(LineTo{x, y});
        cur_x = x;
        cur_y = y;
        break;
      }
      case 'C':
      case 'c': {
        const CurveTo c{coord(0, cur_x), coord(1, cur_y), coord(2, cur_x),
                        coord(3, cur_y), coord(4, cur_x), coord(5, cur_y)};
        out.push_back(c);
        cur_x = c.x;
        cur_y = c.y;
        break;
      }
      default:  // Z, z
        out.push_back(Close{});
        cur_x = start_x;
        cur_y = start_y;
    }
    // A relative step that leaves the range of doubles has no finite point to keep.
    if (overflow) return Fail(bad_number(*overflow));
    i += count;
  }
  return out;
}

}  // namespace model_prisk::motion
