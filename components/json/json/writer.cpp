#include "json/writer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/ascii.hpp"
#include "base/utf8.hpp"
#include "json/scan.hpp"
#include "json/value.hpp"

namespace json {

void Writer::take_room(std::size_t n) {
  const std::size_t used = p_ == nullptr ? out_.size() : static_cast<std::size_t>(p_ - out_.data());
  out_.resize(used);
  if (out_.capacity() - used < n) out_.reserve(std::max({used + n, 2 * out_.capacity(), std::size_t{64}}));
  // The whole room is the string's for now; bytes past the text are never read.
  const std::size_t room = out_.capacity();
  out_.resize_and_overwrite(room, [room](char*, std::size_t) { return room; });
  p_ = out_.data() + used;
  end_ = out_.data() + room;
}

void Writer::finish_top() { settle(); }

// Writes `v` quoted and escaped at `p`, which has room for its size and three bytes more; gives
// the end of the closing quote, with room for one byte more after it.
char* Writer::put_quoted(char* p, std::string_view v) {
  const std::size_t plain = scan::plain_run(v, 0);
  *p++ = '"';
  copy_bytes(p, v.data(), plain);
  p += plain;
  if (plain < v.size()) p = put_escaped(p, v, plain);
  *p++ = '"';
  return p;
}

// The rest of a string from its first byte that is not plain on; leaves room for two bytes more.
char* Writer::put_escaped(char* p, std::string_view v, std::size_t i) {
  std::size_t run = i;  // the first byte not copied yet
  // Copies the bytes since `run` up to `i` and leaves room for `more` bytes after them.
  auto flush = [&](std::size_t more) {
    p_ = p;
    p = room(i - run + more);
    copy_bytes(p, v.data() + run, i - run);
    p += i - run;
  };
  while (i < v.size()) {
    const auto c = static_cast<unsigned char>(v[i]);
    if (c >= 0x80) {
      // A well-formed sequence is copied as it stands; each byte of an ill-formed one becomes
      // U+FFFD, as the UTF-8 decoding of base reads it, so that whatever is written reads back.
      std::size_t next = i;
      base::utf8::decode(v, next);
      if (next > i + 1) {
        i = scan::plain_run(v, next);
        continue;
      }
      flush(3);
      std::memcpy(p, "\xEF\xBF\xBD", 3);
      p += 3;
    } else {
      flush(6);
      *p++ = '\\';
      switch (c) {
        case '"': *p++ = '"'; break;
        case '\\': *p++ = '\\'; break;
        case '\b': *p++ = 'b'; break;
        case '\f': *p++ = 'f'; break;
        case '\n': *p++ = 'n'; break;
        case '\r': *p++ = 'r'; break;
        case '\t': *p++ = 't'; break;
        default:
          std::memcpy(p, "u00", 3);
          p[3] = base::ascii::hex_digit(c >> 4);
          p[4] = base::ascii::hex_digit(c & 0xf);
          p += 5;
      }
    }
    run = ++i;
    i = scan::plain_run(v, i);
  }
  flush(2);
  return p;
}

void append_escaped(std::string& out, std::string_view v) {
  Writer w(out);
  w.string(v);
}

void Writer::u64(std::uint64_t v) {
  char* p = before_value(20);
  after_value(std::to_chars(p, p + 20, v).ptr);
}

void Writer::i64(std::int64_t v) {
  char* p = before_value(20);
  after_value(std::to_chars(p, p + 20, v).ptr);
}

void Writer::f64(double v) {
  if (!std::isfinite(v)) {
    null();
    return;
  }
  char* p = before_value(max_double_size);
  after_value(put_double(p, v));
}

void Writer::number(const Number& n) {
  switch (n.kind) {
    case Number::Kind::Unsigned: u64(n.u); break;
    case Number::Kind::Signed: i64(n.i); break;
    case Number::Kind::Float: f64(n.f); break;
  }
}

void Writer::string(std::string_view v) {
  char* p = before_value(v.size() + 3);
  after_value(put_quoted(p, v));
}

void Writer::value(const Value& v) {
  if (v.is_null()) null();
  else if (v.is_bool()) boolean(v.as_bool());
  else if (v.is_number()) number(v.as_number());
  else if (v.is_string()) string(v.as_string());
  else if (v.is_array()) {
    begin_array();
    for (const auto& item : v.as_array()) value(item);
    end_array();
  } else {
    begin_object();
    for (const auto& [k, item] : v.as_object()) {
      key(k);
      value(item);
    }
    end_object();
  }
}

void Writer::key(std::string_view k) {
  char* p = room(k.size() + 4);
  if (comma_) *p++ = ',';
  comma_ = false;
  p = put_quoted(p, k);
  *p++ = ':';
  p_ = p;
}

}  // namespace json
