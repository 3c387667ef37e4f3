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

Error Error::missing_field(std::string_view key) { return Error("missing field `" + std::string(key) + "`"); }
Error Error::duplicate_field(std::string_view key) { return Error("duplicate field `" + std::string(key) + "`"); }

Error Error::invalid_type(const Unexpected& found, std::string_view expected) {
  return Error("invalid type: " + found.describe() + ", expected " + std::string(expected));
}

Error Error::invalid_value(const Unexpected& found, std::string_view expected) {
  return Error("invalid value: " + found.describe() + ", expected " + std::string(expected));
}

Error Error::invalid_length(std::size_t length, std::string_view expected) {
  return Error("invalid length " + std::to_string(length) + ", expected " + std::string(expected));
}

Error Error::unknown_variant(std::string_view name, std::span<const std::string_view> expected) {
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
  return Error(std::move(m));
}

Error Error::no_untagged_match(std::string_view choice) {
  return Error("data did not match any variant of untagged enum " + std::string(choice));
}

std::string Error::text() const {
  if (!position_) return message_;
  return message_ + " at line " + std::to_string(position_->line) + " column " + std::to_string(position_->column);
}

std::string struct_expectation(std::string_view name, std::size_t members) {
  return "struct " + std::string(name) + " with " + std::to_string(members) + (members == 1 ? " element" : " elements");
}

std::string elements_in_sequence(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " element in sequence" : " elements in sequence");
}

}  // namespace json
