/*
 * Turns a choice's tag into an index into its table of names, and checks the content of variants
 * without data. Each reader peeks at the next value's type before choosing how to read it, and the
 * index returned selects the alternative the caller goes on with. read_adjacent_tag hands plain
 * names and integers to read_variant_tag, but reads the one-key object itself, passing its value
 * to read_unit_content.
 */
#include "json/choice.hpp"

namespace json::detail {

Result<void> read_unit_content(Source& src, std::string_view unit) {
  Type t = TRY(src.peek());
  if (t == Type::Null) return src.read_null();
  if (t == Type::Object && src.buffered()) {
    TRY(src.begin_object());
    // An object without a key is {} and passes just as null does; a first key is enough to refuse
    // it, with its value left unread.
    if (!TRY(src.next_key())) return {};
    return std::unexpected(src.fail(Error::invalid_type(Unexpected::map(), unit)));
  }
  return std::unexpected(src.invalid_type(unit));
}

Result<std::size_t> read_variant_tag(Source& src, std::span<const std::string_view> names) {
  Type t = TRY(src.peek());
  if (t == Type::String) {
    std::string_view n = TRY(src.read_string());
    for (std::size_t i = 0; i < names.size(); ++i)
      if (same_key(names[i], n)) return i;
    return std::unexpected(src.fail(Error::unknown_variant(n, names)));
  }
  if (t == Type::Number && src.buffered()) {
    Number n = TRY(src.read_number());
    if (n.kind == Number::Kind::Unsigned) {
      // With three names, index 2 is returned and index 3 fails with "variant index 0 <= i < 3".
      if (n.u < names.size()) return static_cast<std::size_t>(n.u);
      return std::unexpected(src.fail(Error::invalid_value(Unexpected::unsigned_int(n.u),
                                                           "variant index 0 <= i < " + std::to_string(names.size()))));
    }
    return std::unexpected(src.fail(Error::invalid_type(unexpected_number(n), "variant identifier")));
  }
  return std::unexpected(src.invalid_type("variant identifier"));
}

Result<void> read_null_content(Source& src, std::string_view choice, std::string_view variant) {
  if (TRY(src.peek()) == Type::Null) return src.read_null();
  std::string expected = "unit variant " + std::string(choice) + "::";
  if (!variant.empty()) {
    char first = variant.front();
    // Only an ASCII lower-case first letter is changed: choice "Color" with variant "auto" gives
    // "unit variant Color::Auto".
    expected.push_back(first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first);
    expected.append(variant.substr(1));
  }
  return std::unexpected(src.invalid_type(expected));
}

Result<std::size_t> read_adjacent_tag(Source& src, std::span<const std::string_view> names, TagIndex index,
                                      std::string_view unit) {
  Type t = TRY(src.peek());
  if (t == Type::String || (t == Type::Number && index == TagIndex::Accepted && src.buffered()))
    return read_variant_tag(src, names);
  if (t == Type::Object) {
    const std::string_view key = TRY(begin_single_key(src));
    // Stands for "not found", since a valid index is below names.size().
    std::size_t idx = names.size();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == key) idx = i;
    if (idx == names.size()) return std::unexpected(src.fail(Error::unknown_variant(key, names)));
    TRY(read_unit_content(src, unit));
    // A second key fails here, even when the first one named a known variant.
    TRY(end_single_key(src));
    return idx;
  }
  // The first element of [name, content] is an identifier only, as when read from text; the
  // object form's "kind" names the variant as a choice without data does.
  bool as_name = src.buffered() && index == TagIndex::Refused;
  return std::unexpected(src.invalid_type(as_name ? "string or map" : "variant identifier"));
}

Error not_a_name(Source& src) {
  if (!src.buffered()) return src.fail(Error::expected_value());
  return src.invalid_type("string or map");
}

}  // namespace json::detail
