#pragma once
// The compact streaming writer: no blanks, keys in the order they are given, integers exact,
// strings with quotes, backslashes and control characters escaped and everything else raw UTF-8
// (each byte of an ill-formed UTF-8 sequence written as U+FFFD), doubles in their shortest form (non-finite ones as
// null).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "json/error.hpp"
#include "json/number.hpp"

namespace json {

class Value;

// Copies `n` bytes: short runs (keys, names, most texts) in two overlapping moves instead of a call
// to the library's copy.
inline void copy_bytes(char* to, const char* from, std::size_t n) {
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

class Writer {
 public:
  // Appends to `out`. While a value is being written the writer fills the string's spare room
  // through a pointer of its own, so `out` holds bytes past the text; its size is set to the text
  // again each time a value at the top is complete, and when the writer goes.
  explicit Writer(std::string& out) : out_(out) {}
  ~Writer() {
    if (p_ != nullptr) settle();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void null() {
    char* p = before_value(4);
    std::memcpy(p, "null", 4);
    after_value(p + 4);
  }
  void boolean(bool v) {
    char* p = before_value(5);
    if (v) std::memcpy(p, "true", 4);
    else std::memcpy(p, "false", 5);
    after_value(p + (v ? 4 : 5));
  }
  void u64(std::uint64_t v);
  void i64(std::int64_t v);
  void f64(double v);
  void number(const Number& n);
  void string(std::string_view v);
  // A string of `size` bytes that need no escape (Base64 text), which `fill` writes in place at
  // the pointer it is given: no copy of its own, no scan for escapes.
  template <class F> void filled_string(std::size_t size, F&& fill) {
    char* p = before_value(size + 2);
    *p++ = '"';
    fill(p);
    p += size;
    *p++ = '"';
    after_value(p);
  }
  void value(const Value& v);

  void begin_object() { open('{'); }
  void key(std::string_view k);
  // A key known to need no escape (a record's member names): comma, quoted key and colon at once.
  void plain_key(std::string_view k) {
    char* p = room(k.size() + 4);
    if (comma_) *p++ = ',';
    *p++ = '"';
    copy_bytes(p, k.data(), k.size());
    p += k.size();
    *p++ = '"';
    *p++ = ':';
    p_ = p;
    comma_ = false;
  }
  // A string value known to need no escape (a choice's or an enum's name).
  void plain_string(std::string_view v) {
    char* p = before_value(v.size() + 2);
    *p++ = '"';
    copy_bytes(p, v.data(), v.size());
    p += v.size();
    *p++ = '"';
    after_value(p);
  }
  // Bytes that need no escape and make no value of their own, as they stand: a key written
  // ahead with its quotes and colon (`"name":`), after the comma the container needs.
  template <std::size_t N> void quoted_key(const char* text) {
    char* p = room(N + 1);
    *p = ',';
    p += comma_;
    std::memcpy(p, text, N);
    p_ = p + N;
    comma_ = false;
  }
  // The same for a key written ahead with the string value that follows it (`"kind":"auto"`).
  template <std::size_t N> void quoted_member(const char* text) {
    char* p = room(N + 1);
    *p = ',';
    p += comma_;
    std::memcpy(p, text, N);
    p_ = p + N;
    comma_ = true;
  }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  // A writer that cannot write its value records why; the first failure is kept.
  void fail(Error e) {
    if (!error_) error_ = std::move(e);
  }
  const std::optional<Error>& error() const { return error_; }

 private:
  // At least `n` bytes of room at the write position.
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) take_room(n);
    return p_;
  }
  void take_room(std::size_t n);
  // The string's size set to the text written; the next write takes the room again.
  void settle() {
    out_.resize(static_cast<std::size_t>(p_ - out_.data()));
    p_ = end_ = nullptr;
  }

  // A value in an open container after another one, or after nothing but a key, takes a comma
  // when the container has one already; a value at the top takes none. Gives where the value's
  // `n` bytes go.
  char* before_value(std::size_t n) {
    char* p = room(n + 1);
    *p = ',';
    return p + comma_;
  }
  void after_value(char* end) {
    p_ = end;
    comma_ = depth_ > 0;
    if (depth_ == 0) [[unlikely]]
      finish_top();
  }
  void finish_top();
  void open(char c) {
    char* p = before_value(1);
    *p++ = c;
    p_ = p;
    ++depth_;
    comma_ = false;
  }
  void close(char c) {
    --depth_;
    *room(1) = c;
    after_value(p_ + 1);
  }
  char* put_quoted(char* p, std::string_view v);
  char* put_escaped(char* p, std::string_view v, std::size_t i);

  std::string& out_;
  char* p_ = nullptr;      // where the next byte goes, inside out_'s room (none: out_ is settled)
  char* end_ = nullptr;    // the end of out_'s room
  std::size_t depth_ = 0;  // open containers
  bool comma_ = false;     // the next value or key is preceded by a comma
  std::optional<Error> error_;
};

void append_escaped(std::string& out, std::string_view v);

}  // namespace json
