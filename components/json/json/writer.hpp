#pragma once
// The compact streaming writer: no blanks, keys in the order they are given, integers exact,
// strings with quotes, backslashes and control characters escaped and everything else raw UTF-8
// (each byte of an ill-formed UTF-8 sequence written as U+FFFD), doubles in their shortest form (non-finite ones as
// null).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

  void begin_object();
  void key(std::string_view k);
  void end_object();
  void begin_array();
  void end_array();

  // A writer that cannot write its value records why; the first failure is kept.
  void fail(Error e) {
    if (!error_) error_ = std::move(e);
  }
  const std::optional<Error>& error() const { return error_; }

 private:
  void before_value();
  std::string& out_;
  // One entry per open container: whether a value has been written in it.
  std::vector<bool> has_items_;
  bool after_key_ = false;
  std::optional<Error> error_;
};

void append_escaped(std::string& out, std::string_view v);

}  // namespace json
