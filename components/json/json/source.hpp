#pragma once
// The pull interface that every type's reader is written against. Two sources implement it: the
// text tokenizer (a direct read; its errors carry a position) and buffered content (`Value`; no
// positions, and a few extra forms that serializers accept from held content).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "json/error.hpp"
#include "json/number.hpp"
#include "json/value.hpp"

namespace json {

enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };

class Source {
 public:
  virtual ~Source() = default;

  // True for buffered content.
  virtual bool buffered() const = 0;

  // The type of the next value, without consuming it (syntax errors and end of input here).
  virtual Result<Type> peek() = 0;

  virtual Result<void> read_null() = 0;
  virtual Result<bool> read_bool() = 0;
  virtual Result<Number> read_number() = 0;
  // The text stays valid until the next call on this source.
  virtual Result<std::string_view> read_string() = 0;

  // Arrays: begin_array, then next_element() before each element; it gives false after the last one
  // and consumes the end of the array.
  virtual Result<void> begin_array() = 0;
  virtual Result<bool> next_element() = 0;

  // Objects: begin_object, then next_key() before each member (which consumes the key and its
  // colon); it gives none after the last member and consumes the end of the object.
  virtual Result<void> begin_object() = 0;
  virtual Result<std::optional<std::string_view>> next_key() = 0;

  // A number, or a string, where a reader of `expected` wants one: the type check and the read in
  // one call. Fails as peek() would, or with the "invalid type" error naming the next value and
  // `expected`, as a peek followed by invalid_type(expected) would.
  virtual Result<Number> number_for(std::string_view expected);
  virtual Result<std::string_view> string_for(std::string_view expected);

  // Skips the next value, whatever it is.
  virtual Result<void> skip() = 0;
  // Reads the next value whole into buffered content.
  virtual Result<Value> capture() = 0;

  // Where a read stands, to come back to: an internally tagged choice is read in one pass where it
  // can be, and when that read fails it reads the same value again by capturing it first, the way
  // whose errors (texts, places and order) are the rule.
  struct Mark {
    std::size_t offset = 0;  // text: the next byte; held content: the depth of open containers
    std::size_t depth = 0;
    std::size_t held = 0;
    bool first = false;
    const Value* current = nullptr;
  };
  // None where this source cannot come back, or reads every choice by capturing it.
  virtual std::optional<Mark> mark() const { return std::nullopt; }
  virtual void rewind(const Mark&) {}
  // Between hold(true) and hold(false) (pairs nest) text is read as buffered content is read, so
  // that a read in one pass accepts exactly what reading the captured content would accept.
  virtual void hold(bool) {}

  // Reads every internally tagged choice by capturing it first: the reference that the one-pass
  // read is checked against.
  void capture_choices() { one_pass_ = false; }
  // Reads choices as `outer` does (for held content read on behalf of another source).
  void read_choices_as(const Source& outer) { one_pass_ = outer.one_pass_; }

  // Attaches where this source stopped to an error (direct reads only).
  virtual Error locate(Error e) const = 0;
  // The same, at the next value, which has been reached but not read.
  virtual Error fail_at_next(Error e) const { return locate(std::move(e)); }

  // Reads the next value and names it in an "invalid type" error expecting `expected`.
  Error invalid_type(std::string_view expected);
  // Describes the next value (consuming scalars) for messages.
  Result<Unexpected> describe_next();

  Error fail(Error e) const { return locate(std::move(e)); }

 protected:
  bool one_pass_ = true;

  // Every read checks what it is about to consume: a read of another kind than the next value's
  // fails with the "invalid type" error naming that value, from text and held content alike, so a
  // reader that forgets to peek gets an error instead of misreading the input.
  Result<void> expect_next(Type want);
};

// Names a number for messages.
Unexpected unexpected_number(const Number& n);

}  // namespace json
