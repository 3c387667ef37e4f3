/*
 * Validates, measures, cuts and converts UTF-8. Positions count code points, found by skipping
 * continuation bytes, and byte_offset turns them into the byte indexes that slice cuts at.
 * Decoding leans on is_valid for each sequence, and repaired joins decode and append to rebuild a
 * text that fails validation.
 */
#include "base/utf8.hpp"

namespace base::utf8 {
namespace {
bool is_cont(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

bool is_valid(std::string_view s) {
  std::size_t i = 0, n = s.size();
  while (i < n) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    char32_t min;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      min = 0x80;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      min = 0x800;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      min = 0x10000;
      cp = c & 0x07;
    } else return false;
    // Checked before the continuation bytes are read, so a sequence cut off at the end is rejected
    // without reading past it.
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      auto d = static_cast<unsigned char>(s[i + k]);
      if (!is_cont(d)) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values
    // above U+10FFFF are refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::size_t count(std::string_view s) {
  std::size_t n = 0;
  for (char ch : s) n += !is_cont(static_cast<unsigned char>(ch));
  return n;
}

// A position equal to the count gives the size, so it can serve as an end; anything beyond gives
// none. In "é!" position 1 is byte 2.
std::optional<std::size_t> byte_offset(std::string_view s, std::size_t pos) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (is_cont(static_cast<unsigned char>(s[i]))) continue;
    if (seen == pos) return i;
    ++seen;
  }
  if (seen == pos) return s.size();
  return std::nullopt;
}

std::string_view slice(std::string_view s, std::size_t from, std::size_t to) {
  std::size_t len = count(s);
  // After these two clamps both positions are at most the count, so both look-ups below hold a
  // value; a reversed range becomes empty.
  if (to > len) to = len;
  if (from > to) from = to;
  std::size_t a = *byte_offset(s, from);
  std::size_t b = *byte_offset(s, to);
  return s.substr(a, b - a);
}

void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // U+20AC splits into 2, 2 and 0x2C, giving E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Needs i below the size, and moves it past what was read. The surrogate ED A0 80 fails validation
// and comes out as three U+FFFD, one for each byte.
char32_t decode(std::string_view s, std::size_t& i) {
  auto c = static_cast<unsigned char>(s[i]);
  std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  // Ill-formed input decodes byte by byte as U+FFFD, so callers never step past the end.
  if (len == 0 || i + len > s.size() || !is_valid(s.substr(i, len))) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

std::string repaired(std::string bytes) {
  if (is_valid(bytes)) return bytes;
  std::string out;
  // Only a starting capacity: each bad byte grows to the three bytes of U+FFFD.
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size();) append(out, decode(bytes, i));
  return out;
}

}  // namespace base::utf8
