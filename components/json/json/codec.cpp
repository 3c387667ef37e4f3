/*
 * Reads the frame of a one-key object and builds the errors for surplus keys or elements. Between
 * begin_single_key and end_single_key the caller must read the key's value.
 */
#include "json/codec.hpp"

namespace json {

namespace {
Error not_single_key(Source& src) { return src.fail(Error::invalid_value(Unexpected::map(), "map with a single key")); }
}  // namespace

Result<std::string_view> begin_single_key(Source& src) {
  TRY(src.begin_object());
  auto key = TRY(src.next_key());
  if (!key) return std::unexpected(not_single_key(src));
  return *key;
}

Result<void> end_single_key(Source& src) {
  if (TRY(src.next_key())) return std::unexpected(not_single_key(src));
  return {};
}

Result<std::size_t> count_rest(Source& src, std::size_t given) {
  std::size_t total = given;
  // One element is already pending, so it is skipped before the next is asked for: given 2, three
  // left make 5.
  do {
    TRY(src.skip());
    ++total;
  } while (TRY(src.next_element()));
  return total;
}

Error surplus_elements(Source& src, std::size_t expected) {
  if (!src.buffered()) return src.fail_at_next(Error::trailing_characters());
  auto total = count_rest(src, expected);
  if (!total) return total.error();
  return src.fail(Error::invalid_length(*total, elements_in_sequence(expected)));
}

}  // namespace json
