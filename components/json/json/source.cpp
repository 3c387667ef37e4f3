/*
 * Checks the kind of the next value and turns a mismatch into an error naming what was found. The
 * checks peek first, so expect_next leaves a matching value unread, while number_for and
 * string_for read it at once. On a mismatch, invalid_type has describe_next name the value before
 * locate is applied.
 */
#include "json/source.hpp"

#include "base/try.hpp"

namespace json {

Unexpected unexpected_number(const Number& n) {
  switch (n.kind) {
    case Number::Kind::Unsigned: return Unexpected::unsigned_int(n.u);
    case Number::Kind::Signed: return Unexpected::signed_int(n.i);
    case Number::Kind::Float: return Unexpected::floating(n.f);
  }
  return Unexpected::null();
}

Result<Unexpected> Source::describe_next() {
  Type t = TRY(peek());
  // Each read below matches the peeked kind, so a read that checks through expect_next passes and
  // does not come back here.
  switch (t) {
    case Type::Null: TRY(read_null()); return Unexpected::null();
    case Type::Bool: return Unexpected::boolean(TRY(read_bool()));
    case Type::Number: return unexpected_number(TRY(read_number()));
    case Type::String: return Unexpected::string(TRY(read_string()));
    // Containers are named by kind alone and stay unopened.
    case Type::Array: return Unexpected::seq();
    case Type::Object: return Unexpected::map();
  }
  return Unexpected::null();
}

Result<void> Source::expect_next(Type want) {
  Type t = TRY(peek());
  if (t == want) return {};
  switch (want) {
    case Type::Null: return std::unexpected(invalid_type("null"));
    case Type::Bool: return std::unexpected(invalid_type("a boolean"));
    case Type::Number: return std::unexpected(invalid_type("a number"));
    case Type::String: return std::unexpected(invalid_type("a string"));
    case Type::Array: return std::unexpected(invalid_type("a sequence"));
    case Type::Object: return std::unexpected(invalid_type("a map"));
  }
  return {};
}

Result<Number> Source::number_for(std::string_view expected) {
  if (TRY(peek()) != Type::Number) return std::unexpected(invalid_type(expected));
  return read_number();
}

Result<std::string_view> Source::string_for(std::string_view expected) {
  if (TRY(peek()) != Type::String) return std::unexpected(invalid_type(expected));
  return read_string();
}

Error Source::invalid_type(std::string_view expected) {
  auto found = describe_next();
  // A value that cannot be read reports its own error instead of the type mismatch.
  if (!found) return found.error();
  return locate(Error::invalid_type(*found, expected));
}

}  // namespace json
