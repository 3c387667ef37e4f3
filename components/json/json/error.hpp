#pragma once
// The JSON layer's error: a code with the parts of its message, plus the position where a direct
// read of text stopped. Every message text of the layer is written here and nowhere else.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  bool operator==(const Unexpected&) const = default;

  static Unexpected null() { return {}; }
  static Unexpected boolean(bool v) {
    Unexpected x;
    x.kind = Kind::Bool;
    x.b = v;
    return x;
  }
  static Unexpected unsigned_int(std::uint64_t v) {
    Unexpected x;
    x.kind = Kind::Unsigned;
    x.u = v;
    return x;
  }
  static Unexpected signed_int(std::int64_t v) {
    Unexpected x;
    x.kind = Kind::Signed;
    x.i = v;
    return x;
  }
  static Unexpected floating(double v) {
    Unexpected x;
    x.kind = Kind::Float;
    x.f = v;
    return x;
  }
  static Unexpected string(std::string_view v) {
    Unexpected x;
    x.kind = Kind::String;
    x.s = v;
    return x;
  }
  static Unexpected seq() {
    Unexpected x;
    x.kind = Kind::Seq;
    return x;
  }
  static Unexpected map() {
    Unexpected x;
    x.kind = Kind::Map;
    return x;
  }
  static Unexpected unit() {
    Unexpected x;
    x.kind = Kind::Unit;
    return x;
  }
  std::string describe() const;
};

// What kind of error an Error is; the parts of its message are its fields.
enum class ErrorCode : std::uint8_t {
  Syntax,           // the text is not JSON (syntax())
  InvalidType,      // a value of another type (found(), expected())
  InvalidValue,     // a value of the right type but out of range (found(), expected())
  InvalidLength,    // a sequence of another length (length(), expected())
  MissingField,     // name(): the key
  DuplicateField,   // name(): the key
  UnknownVariant,   // name(): the name read; variants(): the names expected
  NoUntaggedMatch,  // name(): the choice
  Custom,           // name(): the whole message
};

// The syntax errors of the text reader.
enum class SyntaxError : std::uint8_t {
  EofWhileParsingValue,
  EofWhileParsingList,
  EofWhileParsingObject,
  EofWhileParsingString,
  ExpectedValue,
  ExpectedColon,
  ExpectedListCommaOrEnd,
  ExpectedObjectCommaOrEnd,
  ExpectedIdent,
  KeyMustBeAString,
  TrailingComma,
  TrailingCharacters,
  RecursionLimitExceeded,
  NumberOutOfRange,
  InvalidNumber,
  InvalidEscape,
  InvalidUnicodeCodePoint,
  LoneLeadingSurrogate,
  UnexpectedEndOfHexEscape,
  ControlCharacterInString,
};

// The JSON layer's error: a code with the parts of its message, and the position where a direct
// read of text stopped. The text is written from the parts only when asked for (message()).
//
// The parts live behind one pointer, made when the error is: an Error is a pointer wide, so that
// a Result<T> is little larger than its T and a success costs no more than its value.
class Error {
 public:
  Error() = default;
  // A message of its own (Custom).
  explicit Error(std::string message, std::optional<Position> position = std::nullopt);
  Error(const Error& o) : parts_(o.parts_ ? std::make_unique<Parts>(*o.parts_) : nullptr) {}
  Error(Error&&) noexcept = default;
  Error& operator=(const Error& o) {
    if (this != &o) parts_ = o.parts_ ? std::make_unique<Parts>(*o.parts_) : nullptr;
    return *this;
  }
  Error& operator=(Error&&) noexcept = default;
  ~Error() = default;

  // Syntax errors of the text reader.
  static Error syntax(SyntaxError e) {
    Error x(ErrorCode::Syntax);
    x.parts_->syntax = e;
    return x;
  }
  static Error eof_while_parsing_value() { return syntax(SyntaxError::EofWhileParsingValue); }
  static Error eof_while_parsing_list() { return syntax(SyntaxError::EofWhileParsingList); }
  static Error eof_while_parsing_object() { return syntax(SyntaxError::EofWhileParsingObject); }
  static Error eof_while_parsing_string() { return syntax(SyntaxError::EofWhileParsingString); }
  static Error expected_value() { return syntax(SyntaxError::ExpectedValue); }
  static Error expected_colon() { return syntax(SyntaxError::ExpectedColon); }
  static Error expected_list_comma_or_end() { return syntax(SyntaxError::ExpectedListCommaOrEnd); }
  static Error expected_object_comma_or_end() { return syntax(SyntaxError::ExpectedObjectCommaOrEnd); }
  static Error expected_ident() { return syntax(SyntaxError::ExpectedIdent); }
  static Error key_must_be_a_string() { return syntax(SyntaxError::KeyMustBeAString); }
  static Error trailing_comma() { return syntax(SyntaxError::TrailingComma); }
  static Error trailing_characters() { return syntax(SyntaxError::TrailingCharacters); }
  static Error recursion_limit_exceeded() { return syntax(SyntaxError::RecursionLimitExceeded); }
  static Error number_out_of_range() { return syntax(SyntaxError::NumberOutOfRange); }
  static Error invalid_number() { return syntax(SyntaxError::InvalidNumber); }
  static Error invalid_escape() { return syntax(SyntaxError::InvalidEscape); }
  static Error invalid_unicode_code_point() { return syntax(SyntaxError::InvalidUnicodeCodePoint); }
  static Error lone_leading_surrogate() { return syntax(SyntaxError::LoneLeadingSurrogate); }
  static Error control_character_in_string() { return syntax(SyntaxError::ControlCharacterInString); }

  // Errors of typed reading.
  static Error missing_field(std::string_view key);
  static Error duplicate_field(std::string_view key);
  static Error invalid_type(const Unexpected& found, std::string_view expected);
  static Error invalid_value(const Unexpected& found, std::string_view expected);
  static Error invalid_length(std::size_t length, std::string_view expected);
  static Error unknown_variant(std::string_view name, std::span<const std::string_view> expected);
  static Error no_untagged_match(std::string_view choice);
  static Error custom(std::string message) { return Error(std::move(message)); }

  ErrorCode code() const { return read().code; }
  SyntaxError syntax() const { return read().syntax; }
  const Unexpected& found() const { return read().found; }
  const std::string& expected() const { return read().expected; }
  std::size_t length() const { return read().length; }
  const std::string& name() const { return read().name; }
  const std::vector<std::string>& variants() const { return read().variants; }

  // The English message, written from the parts.
  std::string message() const;
  const std::optional<Position>& position() const { return read().position; }
  bool has_position() const { return read().position.has_value(); }
  Error& at(Position p) {
    if (!parts_) parts_ = std::make_unique<Parts>();
    if (!parts_->position) parts_->position = p;
    return *this;
  }

  // The message, followed by " at line L column C" when it carries a position.
  std::string text() const;

  // Equal errors say the same at the same place, whichever parts the text was written from.
  bool operator==(const Error& o) const { return position() == o.position() && message() == o.message(); }

 private:
  struct Parts {
    ErrorCode code = ErrorCode::Custom;
    SyntaxError syntax = SyntaxError::EofWhileParsingValue;
    Unexpected found;
    std::size_t length = 0;
    std::string name;
    std::string expected;
    std::vector<std::string> variants;
    std::optional<Position> position;
  };

  explicit Error(ErrorCode code) : parts_(std::make_unique<Parts>()) { parts_->code = code; }
  // The parts; those of an error made without any (Error()) are all at their defaults.
  const Parts& read() const;

  std::unique_ptr<Parts> parts_;
};

template <class T>
using Result = std::expected<T, Error>;

// "struct X with N elements" / "N elements in sequence" texts.
std::string struct_expectation(std::string_view name, std::size_t members);
std::string elements_in_sequence(std::size_t n);

}  // namespace json
