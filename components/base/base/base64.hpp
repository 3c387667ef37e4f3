#pragma once
// Base64 of the standard alphabet with "=" padding and no line breaks: how bytes (media, whole
// files) cross the JSON boundary. The decoder is strict: no white space, no URL-safe alphabet, no
// missing padding; it reports the first rule broken and never returns partial bytes. The unused low
// bits of a padded last quartet are ignored. Each direction allocates its output once and makes one
// pass over the input.
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/base64_error.hpp"

namespace base {

std::string base64_encode(std::span<const std::uint8_t> bytes);
// The length of the text of `size` bytes, and the text written at `out`, which has room for it.
constexpr std::size_t base64_encoded_size(std::size_t size) { return (size + 2) / 3 * 4; }
void base64_encode_to(std::span<const std::uint8_t> bytes, char* out);

// Checks, in this order: the length is a multiple of 4; then quartet by quartet, its padding (at
// most two "=", and only in the last quartet) before its characters.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, Base64Error> base64_decode(std::string_view text);

}  // namespace base
