#include "json/writer.hpp"

#include <charconv>
#include <cmath>

#include "base/ascii.hpp"
#include "base/utf8.hpp"
#include "json/scan.hpp"
#include "json/value.hpp"

namespace json {

void append_escaped(std::string& out, std::string_view v) {
  out.push_back('"');
  std::size_t run = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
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

void Writer::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.empty()) {
    if (has_items_.back()) out_.push_back(',');
    has_items_.back() = true;
  }
}

void Writer::null() {
  before_value();
  out_ += "null";
}

void Writer::boolean(bool v) {
  before_value();
  out_ += v ? "true" : "false";
}

void Writer::u64(std::uint64_t v) {
  before_value();
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void Writer::i64(std::int64_t v) {
  before_value();
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, static_cast<std::size_t>(r.ptr - buf));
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

void Writer::begin_object() {
  before_value();
  out_.push_back('{');
  has_items_.push_back(false);
}

void Writer::key(std::string_view k) {
  if (has_items_.back()) out_.push_back(',');
  has_items_.back() = true;
  append_escaped(out_, k);
  out_.push_back(':');
  after_key_ = true;
}

void Writer::end_object() {
  has_items_.pop_back();
  out_.push_back('}');
}

void Writer::begin_array() {
  before_value();
  out_.push_back('[');
  has_items_.push_back(false);
}

void Writer::end_array() {
  has_items_.pop_back();
  out_.push_back(']');
}

}  // namespace json
