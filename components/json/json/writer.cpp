#include "json/writer.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

#include "base/ascii.hpp"
#include "base/utf8.hpp"
#include "json/scan.hpp"
#include "json/value.hpp"

namespace json {
namespace {

// Appends at most `most` bytes that `write` puts at the pointer it is given, returning how many
// it wrote: one growth check and no zero filling for a whole token.
template <class F> void append_with(std::string& out, std::size_t most, F write) {
  const std::size_t old = out.size();
  out.resize_and_overwrite(old + most, [&](char* p, std::size_t) { return old + write(p + old); });
}

// Copies a short run byte by byte (a call to the library's copy costs more than the bytes).
char* put(char* p, std::string_view v) {
  if (v.size() > 16) {
    std::memcpy(p, v.data(), v.size());
    return p + v.size();
  }
  for (char c : v) *p++ = c;
  return p;
}

// The string with its escapes, from its first byte that is not plain on.
void append_escaped_from(std::string& out, std::string_view v, std::size_t run) {
  out.push_back('"');
  out.append(v.data(), run);
  for (std::size_t i = run; i < v.size(); ++i) {
    i = scan::plain_run(v, i);  // plain bytes are copied with the run
    if (i == v.size()) break;
    auto c = static_cast<unsigned char>(v[i]);
    if (c >= 0x80) {
      // A well-formed sequence is copied as it stands; each byte of an ill-formed one becomes
      // U+FFFD, as the UTF-8 decoding of base reads it, so that whatever is written reads back.
      std::size_t next = i;
      base::utf8::decode(v, next);
      if (next > i + 1) {
        i = next - 1;
        continue;
      }
      out.append(v.data() + run, i - run);
      run = i + 1;
      out += "\xEF\xBF\xBD";
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(v.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out.push_back(base::ascii::hex_digit(c >> 4));
        out.push_back(base::ascii::hex_digit(c & 0xf));
    }
  }
  out.append(v.data() + run, v.size() - run);
  out.push_back('"');
}

template <class I> void append_integer(std::string& out, I v) {
  append_with(out, 20, [&](char* p) { return static_cast<std::size_t>(std::to_chars(p, p + 20, v).ptr - p); });
}

}  // namespace

void append_escaped(std::string& out, std::string_view v) {
  const std::size_t run = scan::plain_run(v, 0);
  if (run < v.size()) {
    append_escaped_from(out, v, run);
    return;
  }
  append_with(out, v.size() + 2, [&](char* p) {
    char* e = p;
    *e++ = '"';
    e = put(e, v);
    *e++ = '"';
    return static_cast<std::size_t>(e - p);
  });
}

void Writer::null() {
  before_value();
  out_.append("null", 4);
}

void Writer::boolean(bool v) {
  before_value();
  if (v) out_.append("true", 4);
  else out_.append("false", 5);
}

void Writer::u64(std::uint64_t v) {
  before_value();
  append_integer(out_, v);
}

void Writer::i64(std::int64_t v) {
  before_value();
  append_integer(out_, v);
}

void Writer::f64(double v) {
  if (!std::isfinite(v)) {
    null();
    return;
  }
  before_value();
  append_double(out_, v);
}

void Writer::number(const Number& n) {
  switch (n.kind) {
    case Number::Kind::Unsigned: u64(n.u); break;
    case Number::Kind::Signed: i64(n.i); break;
    case Number::Kind::Float: f64(n.f); break;
  }
}

void Writer::string(std::string_view v) {
  before_value();
  append_escaped(out_, v);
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
  const std::size_t run = scan::plain_run(k, 0);
  if (run == k.size()) {
    plain_key(k);
    return;
  }
  if (comma_) out_.push_back(',');
  comma_ = false;
  append_escaped_from(out_, k, run);
  out_.push_back(':');
}

}  // namespace json
