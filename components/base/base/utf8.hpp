#pragma once
// UTF-8 helpers. Text positions in the models count Unicode scalar values, not bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base::utf8 {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool is_valid(std::string_view text);

// Number of scalar values in well-formed `text`.
std::size_t count(std::string_view text);

// Byte offset of scalar position `pos`; none when `pos` is past the end.
std::optional<std::size_t> byte_offset(std::string_view text, std::size_t pos);

// The scalars [from, to) of `text`, clamped to its length.
std::string_view slice(std::string_view text, std::size_t from, std::size_t to);

// Appends the UTF-8 form of scalar `cp` (cp must not be a surrogate nor above U+10FFFF).
void append(std::string& out, char32_t cp);

// `bytes` as well-formed UTF-8: each byte of an ill-formed sequence becomes U+FFFD.
std::string repaired(std::string bytes);

// Decodes the scalar starting at byte `i` and advances `i` past it; an ill-formed byte gives
// U+FFFD and advances by one.
char32_t decode(std::string_view text, std::size_t& i);

}  // namespace base::utf8
