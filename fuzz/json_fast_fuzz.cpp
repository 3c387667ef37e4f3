// The text reader's and writer's fast paths against the full conversion of the same input: a
// number the fast path converts must be the number the full conversion gives, bit for bit; a
// number read through the reader must be what the full conversion gives for its text, or fail as
// it does; the block scans of plain string bytes and of digits must stop where a byte-by-byte
// scan stops (and the digits make the same value); and
// text written with the block scans and the whole-number shortcut must read back as what was
// written.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.hpp"
#include "json/json.hpp"
#include "json/number.hpp"
#include "json/scan.hpp"
#include "json/text_source.hpp"

namespace {

bool same(const json::Number& a, const json::Number& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case json::Number::Kind::Unsigned: return a.u == b.u;
    case json::Number::Kind::Signed: return a.i == b.i;
    case json::Number::Kind::Float: return std::bit_cast<std::uint64_t>(a.f) == std::bit_cast<std::uint64_t>(b.f);
  }
  return false;
}

void check(bool ok) {
  if (!ok) std::abort();
}

// The leading run of characters that can make up a number, after any white space.
std::string_view number_token(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\n' || t.front() == '\t' || t.front() == '\r'))
    t.remove_prefix(1);
  const std::size_t end = t.find_first_not_of("+-.0123456789eE");
  return t.substr(0, end);
}

// Whether `t` is one JSON number: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool is_number(std::string_view t) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > start;
  };
  if (i < t.size() && t[i] == '-') ++i;
  if (i < t.size() && t[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

void numbers(std::string_view text) {
  const std::string_view token = number_token(text);
  if (!is_number(token)) return;
  const bool integral = token.find_first_of(".eE") == std::string_view::npos;
  json::Number full;
  const json::NumberParse parsed = json::parse_number(token, integral, full);
  json::TextSource src(token);
  const auto read = src.read_number();
  if (!read) {
    // Only the full conversion refuses a well-written number: too large a one.
    check(read.error().syntax() == json::SyntaxError::NumberOutOfRange && parsed == json::NumberParse::OutOfRange);
    return;
  }
  check(src.finish().has_value());
  check(parsed == json::NumberParse::Ok && same(*read, full));
  json::Number fast;
  if (json::scan::fast_number(token, integral, fast)) check(same(fast, full));
}

void plain_runs(std::string_view text) {
  // The first byte that is not plain at or after each index, from the end backwards.
  std::vector<std::size_t> stop(text.size() + 1, text.size());
  for (std::size_t i = text.size(); i-- > 0;)
    stop[i] = json::scan::plain(static_cast<unsigned char>(text[i])) ? stop[i + 1] : i;
  for (std::size_t i = 0; i <= text.size(); ++i) check(json::scan::plain_run(text, i) == stop[i]);
}

// The word-at-a-time digit run and its value, at every eight bytes of the input, against a
// byte-by-byte count and sum.
void digit_words(std::string_view text) {
  for (std::size_t i = 0; i + 8 <= text.size(); ++i) {
    std::uint64_t w = 0;
    std::memcpy(&w, text.data() + i, 8);
    int n = 0;
    std::uint64_t v = 0;
    while (n < 8 && text[i + n] >= '0' && text[i + n] <= '9')
      v = v * 10 + static_cast<std::uint64_t>(text[i + n++] - '0');
    check(json::scan::leading_digits(w) == n);
    if (n > 0) check(json::scan::digits_value(w, n) == v);
  }
}

void written(std::string_view text) {
  std::string out;
  json::append_escaped(out, text);
  json::TextSource src(out);
  const auto back = src.read_string();
  check(back.has_value() && *back == base::utf8::repaired(std::string(text)));

  // Any eight bytes as a double: what is written reads back through the full conversion.
  if (text.size() >= 8) {
    double v = 0;
    std::memcpy(&v, text.data(), 8);
    if (std::isfinite(v)) {
      std::string digits;
      json::append_double(digits, v);
      json::Number n;
      check(json::parse_number(digits, false, n) == json::NumberParse::Ok);
      check(std::bit_cast<std::uint64_t>(n.f) == std::bit_cast<std::uint64_t>(v));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  numbers(text);
  plain_runs(text);
  digit_words(text);
  written(text);
  return 0;
}
