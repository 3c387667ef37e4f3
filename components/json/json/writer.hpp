#pragma once
// The compact streaming writer: no blanks, keys in the order they are given, integers exact,
// strings with quotes, backslashes and control characters escaped and everything else raw UTF-8
// (each byte of an ill-formed UTF-8 sequence written as U+FFFD), doubles in their shortest form (non-finite ones as
// null).
#include <algorithm>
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

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void null();
  void boolean(bool v);
  void u64(std::uint64_t v);
  void i64(std::int64_t v);
  void f64(double v);
  void number(const Number& n);
  void string(std::string_view v);
  void value(const Value& v);

  void begin_object() { open('{'); }
  void key(std::string_view k);
  // A key known to need no escape (a record's member names): comma, quoted key and colon at once.
  void plain_key(std::string_view k) {
    const std::size_t old = out_.size();
    out_.resize_and_overwrite(old + k.size() + 4, [&](char* p, std::size_t) {
      char* e = p + old;
      if (comma_) *e++ = ',';
      *e++ = '"';
      for (char c : k) *e++ = c;  // keys are short: a loop beats a call to the library's copy
      *e++ = '"';
      *e++ = ':';
      return static_cast<std::size_t>(e - p);
    });
    comma_ = false;
  }
  // The same for a key whose length is known when compiling (a member table's), copied in one
  // move of that many bytes.
  template <std::size_t N> void plain_key(const char* k) {
    const std::size_t old = out_.size();
    out_.resize_and_overwrite(old + N + 4, [&](char* p, std::size_t) {
      char* e = p + old;
      if (comma_) *e++ = ',';
      *e++ = '"';
      std::memcpy(e, k, N);
      e += N;
      *e++ = '"';
      *e++ = ':';
      return static_cast<std::size_t>(e - p);
    });
    comma_ = false;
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
  // A value in an open container after another one, or after nothing but a key, takes a comma
  // when the container has one already; a value at the top takes none.
  void before_value() {
    if (comma_) out_.push_back(',');
    comma_ = depth_ > 0;
  }
  void open(char c) {
    before_value();
    out_.push_back(c);
    ++depth_;
    comma_ = false;
  }
  void close(char c) {
    --depth_;
    out_.push_back(c);
    comma_ = depth_ > 0;
  }

  std::string& out_;
  std::size_t depth_ = 0;  // open containers
  bool comma_ = false;     // the next value or key is preceded by a comma
  std::optional<Error> error_;
};

void append_escaped(std::string& out, std::string_view v);

}  // namespace json
