#pragma once
// The JSON layer's error: one English message, plus the position where a direct read of text
// stopped. Every message text of the layer is built here and nowhere else.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace json {

struct Position {
  std::size_t line = 1;    // 1-based
  std::size_t column = 0;  // 1-based column of the byte where the reader stopped (0 before any)
  bool operator==(const Position&) const = default;
};

// What was found where something else was expected, as messages name it.
struct Unexpected {
  enum class Kind { Null, Bool, Unsigned, Signed, Float, String, Seq, Map, Unit } kind = Kind::Null;
  bool b = false;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double f = 0;
  std::string s;

  static Unexpected null() { return {}; }
  static Unexpected boolean(bool v) { Unexpected x; x.kind = Kind::Bool; x.b = v; return x; }
  static Unexpected unsigned_int(std::uint64_t v) { Unexpected x; x.kind = Kind::Unsigned; x.u = v; return x; }
  static Unexpected signed_int(std::int64_t v) { Unexpected x; x.kind = Kind::Signed; x.i = v; return x; }
  static Unexpected floating(double v) { Unexpected x; x.kind = Kind::Float; x.f = v; return x; }
  static Unexpected string(std::string_view v) { Unexpected x; x.kind = Kind::String; x.s = v; return x; }
  static Unexpected seq() { Unexpected x; x.kind = Kind::Seq; return x; }
  static Unexpected map() { Unexpected x; x.kind = Kind::Map; return x; }
  static Unexpected unit() { Unexpected x; x.kind = Kind::Unit; return x; }
  std::string describe() const;
};

class Error {
 public:
  Error() = default;
  explicit Error(std::string message, std::optional<Position> position = std::nullopt)
      : message_(std::move(message)), position_(position) {}

  // Syntax errors of the text reader.
  static Error eof_while_parsing_value() { return Error("EOF while parsing a value"); }
  static Error eof_while_parsing_list() { return Error("EOF while parsing a list"); }
  static Error eof_while_parsing_object() { return Error("EOF while parsing an object"); }
  static Error eof_while_parsing_string() { return Error("EOF while parsing a string"); }
  static Error expected_value() { return Error("expected value"); }
  static Error expected_colon() { return Error("expected `:`"); }
  static Error expected_list_comma_or_end() { return Error("expected `,` or `]`"); }
  static Error expected_object_comma_or_end() { return Error("expected `,` or `}`"); }
  static Error expected_ident() { return Error("expected ident"); }
  static Error key_must_be_a_string() { return Error("key must be a string"); }
  static Error trailing_comma() { return Error("trailing comma"); }
  static Error trailing_characters() { return Error("trailing characters"); }
  static Error recursion_limit_exceeded() { return Error("recursion limit exceeded"); }
  static Error number_out_of_range() { return Error("number out of range"); }
  static Error invalid_number() { return Error("invalid number"); }
  static Error invalid_escape() { return Error("invalid escape"); }
  static Error invalid_unicode_code_point() { return Error("invalid unicode code point"); }
  static Error lone_leading_surrogate() { return Error("lone leading surrogate in hex escape"); }
  static Error unexpected_end_of_hex_escape() { return Error("unexpected end of hex escape"); }
  static Error control_character_in_string() {
    return Error("control character (\\u0000-\\u001F) found while parsing a string");
  }

  // Errors of typed reading.
  static Error missing_field(std::string_view key);
  static Error duplicate_field(std::string_view key);
  static Error invalid_type(const Unexpected& found, std::string_view expected);
  static Error invalid_value(const Unexpected& found, std::string_view expected);
  static Error invalid_length(std::size_t length, std::string_view expected);
  static Error unknown_variant(std::string_view name, std::span<const std::string_view> expected);
  static Error no_untagged_match(std::string_view choice);
  static Error custom(std::string message) { return Error(std::move(message)); }

  const std::string& message() const { return message_; }
  const std::optional<Position>& position() const { return position_; }
  bool has_position() const { return position_.has_value(); }
  Error& at(Position p) { if (!position_) position_ = p; return *this; }

  // The message, followed by " at line L column C" when it carries a position.
  std::string text() const;

  bool operator==(const Error&) const = default;

 private:
  std::string message_;
  std::optional<Position> position_;
};

template <class T>
using Result = std::expected<T, Error>;

// "struct X with N elements" / "N elements in sequence" texts.
std::string struct_expectation(std::string_view name, std::size_t members);
std::string elements_in_sequence(std::size_t n);

}  // namespace json
