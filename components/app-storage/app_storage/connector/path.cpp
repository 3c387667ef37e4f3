/*
 * Cleans connector paths and converts them to and from their percent-encoded form. normalize_path
 * and encode_path share one walk over the "/"-separated pieces, but the first rebuilds the path
 * without needless pieces while the second keeps its exact shape. Encoding and decoding work on
 * single bytes, so a non-ASCII character becomes several escapes.
 */
#include "app_storage/connector/path.hpp"

#include "base/ascii.hpp"
#include "base/quoted.hpp"
#include "base/utf8.hpp"

namespace app_common::connector {

namespace {

bool is_unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Calls f on each "/"-separated piece, empty ones included.
template <class F> void for_each_piece(std::string_view path, F f) {
  // "a//b" gives "a", "" and "b"; an empty path gives one empty piece, flagged as the last.
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    f(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start),
      slash == std::string_view::npos);
    if (slash == std::string_view::npos) return;
    start = slash + 1;
  }
}

}  // namespace

std::expected<std::string, ConnectorError> normalize_path(std::string_view path) {
  std::string out;
  bool bad = false;
  for_each_piece(path, [&](std::string_view segment, bool) {
    if (segment.empty() || segment == ".") return;
    // The explicit length 2 is needed because the literal starts with a NUL, which would otherwise
    // end it at once.
    if (segment == ".." || segment.find_first_of(std::string_view("\0\\", 2)) != std::string_view::npos) {
      bad = true;
      // Leaves only this piece; the walk goes on, and the flag discards the result afterwards.
      return;
    }
    out += '/';
    out += segment;
  });
  if (bad) return std::unexpected(connector_error(ConnectorErrorKind::Invalid, "invalid path " + base::quoted(path)));
  // "", "/" and "/./" add no segment and so mean the root, while "a//./b/" has become "/a/b".
  if (out.empty()) out = "/";
  return out;
}

std::string encode_segment(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (char ch : segment) {
    // Where char is signed, a byte such as 0xC3 is negative, and shifting it would not give the
    // hex digit C.
    const auto c = static_cast<unsigned char>(ch);
    if (is_unreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(base::ascii::hex_digit(c >> 4, base::ascii::HexCase::Upper));
      out.push_back(base::ascii::hex_digit(c & 0xF, base::ascii::HexCase::Upper));
    }
  }
  return out;
}

std::string encode_path(std::string_view path) {
  std::string out;
  for_each_piece(path, [&](std::string_view piece, bool last) {
    out += encode_segment(piece);
    if (!last) out += '/';
  });
  return out;
}

std::string decode_percent(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound keeps both digits inside the text, so a final "%4" is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() && base::ascii::hex_value(text[i + 1]) &&
        base::ascii::hex_value(text[i + 2])) {
      bytes.push_back(
          static_cast<char>(*base::ascii::hex_value(text[i + 1]) * 16 + *base::ascii::hex_value(text[i + 2])));
      i += 2;
    } else {
      bytes.push_back(text[i]);
    }
  }
  // Repair has to wait until all escapes are decoded, since one character can span several:
  // "%C3%A9" is a single letter.
  return base::utf8::repaired(std::move(bytes));
}

}  // namespace app_common::connector
