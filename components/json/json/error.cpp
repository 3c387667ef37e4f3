#include "json/error.hpp"

#include "base/quoted.hpp"
#include "json/number.hpp"

namespace json {

std::string Unexpected::describe() const {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return std::string("boolean `") + (b ? "true" : "false") + "`";
    case Kind::Unsigned: return "integer `" + std::to_string(u) + "`";
    case Kind::Signed: return "integer `" + std::to_string(i) + "`";
    case Kind::Float: return "floating point `" + format_double(f) + "`";
    case Kind::String: return "string " + base::quoted(s);
    case Kind::Seq: return "sequence";
    case Kind::Map: return "map";
    case Kind::Unit: return "unit value";
  }
  return "value";
}

Error::Error(std::string message, std::optional<Position> position) : parts_(std::make_unique<Parts>()) {
  parts_->name = std::move(message);
  parts_->position = position;
}

const Error::Parts& Error::read() const {
  static const Parts none;
  return parts_ ? *parts_ : none;
}

Error Error::missing_field(std::string_view key) {
  Error e(ErrorCode::MissingField);
  e.parts_->name = key;
  return e;
}

Error Error::duplicate_field(std::string_view key) {
  Error e(ErrorCode::DuplicateField);
  e.parts_->name = key;
  return e;
}

Error Error::invalid_type(const Unexpected& found, std::string_view expected) {
  Error e(ErrorCode::InvalidType);
  e.parts_->found = found;
  e.parts_->expected = expected;
  return e;
}

Error Error::invalid_value(const Unexpected& found, std::string_view expected) {
  Error e(ErrorCode::InvalidValue);
  e.parts_->found = found;
  e.parts_->expected = expected;
  return e;
}

Error Error::invalid_length(std::size_t length, std::string_view expected) {
  Error e(ErrorCode::InvalidLength);
  e.parts_->length = length;
  e.parts_->expected = expected;
  return e;
}

Error Error::unknown_variant(std::string_view name, std::span<const std::string_view> expected) {
  Error e(ErrorCode::UnknownVariant);
  e.parts_->name = name;
  e.parts_->variants.assign(expected.begin(), expected.end());
  return e;
}

Error Error::no_untagged_match(std::string_view choice) {
  Error e(ErrorCode::NoUntaggedMatch);
  e.parts_->name = choice;
  return e;
}

namespace {

std::string_view syntax_text(SyntaxError e) {
  switch (e) {
    case SyntaxError::EofWhileParsingValue: return "EOF while parsing a value";
    case SyntaxError::EofWhileParsingList: return "EOF while parsing a list";
    case SyntaxError::EofWhileParsingObject: return "EOF while parsing an object";
    case SyntaxError::EofWhileParsingString: return "EOF while parsing a string";
    case SyntaxError::ExpectedValue: return "expected value";
    case SyntaxError::ExpectedColon: return "expected `:`";
    case SyntaxError::ExpectedListCommaOrEnd: return "expected `,` or `]`";
    case SyntaxError::ExpectedObjectCommaOrEnd: return "expected `,` or `}`";
    case SyntaxError::ExpectedIdent: return "expected ident";
    case SyntaxError::KeyMustBeAString: return "key must be a string";
    case SyntaxError::TrailingComma: return "trailing comma";
    case SyntaxError::TrailingCharacters: return "trailing characters";
    case SyntaxError::RecursionLimitExceeded: return "recursion limit exceeded";
    case SyntaxError::NumberOutOfRange: return "number out of range";
    case SyntaxError::InvalidNumber: return "invalid number";
    case SyntaxError::InvalidEscape: return "invalid escape";
    case SyntaxError::InvalidUnicodeCodePoint: return "invalid unicode code point";
    case SyntaxError::LoneLeadingSurrogate: return "lone leading surrogate in hex escape";
    case SyntaxError::UnexpectedEndOfHexEscape: return "unexpected end of hex escape";
    case SyntaxError::ControlCharacterInString:
      return "control character (\\u0000-\\u001F) found while parsing a string";
  }
  return "syntax error";
}

std::string unknown_variant_text(const std::string& name, const std::vector<std::string>& expected) {
  std::string m = "unknown variant `";
  m.append(name).append("`, ");
  auto ticked = [&m](std::string_view n) { m.append("`").append(n).append("`"); };
  if (expected.empty()) {
    m.append("there are no variants");
  } else if (expected.size() == 1) {
    m.append("expected ");
    ticked(expected[0]);
  } else if (expected.size() == 2) {
    m.append("expected ");
    ticked(expected[0]);
    m.append(" or ");
    ticked(expected[1]);
  } else {
    m.append("expected one of ");
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (i) m.append(", ");
      ticked(expected[i]);
    }
  }
  return m;
}

}  // namespace

std::string Error::message() const {
  const Parts& e = read();
  switch (e.code) {
    case ErrorCode::Syntax: return std::string(syntax_text(e.syntax));
    case ErrorCode::InvalidType: return "invalid type: " + e.found.describe() + ", expected " + e.expected;
    case ErrorCode::InvalidValue: return "invalid value: " + e.found.describe() + ", expected " + e.expected;
    case ErrorCode::InvalidLength: return "invalid length " + std::to_string(e.length) + ", expected " + e.expected;
    case ErrorCode::MissingField: return "missing field `" + e.name + "`";
    case ErrorCode::DuplicateField: return "duplicate field `" + e.name + "`";
    case ErrorCode::UnknownVariant: return unknown_variant_text(e.name, e.variants);
    case ErrorCode::NoUntaggedMatch: return "data did not match any variant of untagged enum " + e.name;
    case ErrorCode::Custom: return e.name;
  }
  return e.name;
}

std::string Error::text() const {
  const auto& at = position();
  if (!at) return message();
  return message() + " at line " + std::to_string(at->line) + " column " + std::to_string(at->column);
}

std::string struct_expectation(std::string_view name, std::size_t members) {
  return "struct " + std::string(name) + " with " + std::to_string(members) + (members == 1 ? " element" : " elements");
}

std::string elements_in_sequence(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " element in sequence" : " elements in sequence");
}

}  // namespace json
