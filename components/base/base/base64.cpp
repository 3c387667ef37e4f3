#include "base/base64.hpp"

#include <array>
#include <cstring>

namespace base {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

// The 6-bit value of each byte; kInvalid for bytes outside the alphabet, "=" included.
constexpr std::array<std::uint8_t, 256> kValues = [] {
  std::array<std::uint8_t, 256> t{};
  t.fill(kInvalid);
  for (std::uint8_t v = 0; v < 64; ++v) t[static_cast<unsigned char>(kAlphabet[v])] = v;
  return t;
}();

// The two characters of each 12-bit value: a group of three bytes becomes four characters in two
// look-ups.
using CharPair = std::array<char, 2>;
constexpr std::array<CharPair, 4096> kPairs = [] {
  std::array<CharPair, 4096> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
  return t;
}();

}  // namespace

std::string base64_encode(std::span<const std::uint8_t> bytes) {
  const std::size_t n = bytes.size();
  std::string out((n + 2) / 3 * 4, '=');
  const std::uint8_t* in = bytes.data();
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3, o += 4) {
    const std::uint32_t v = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    std::memcpy(o, kPairs[v >> 12].data(), 2);
    std::memcpy(o + 2, kPairs[v & 4095].data(), 2);
  }
  if (const std::size_t rest = n - i; rest > 0) {
    std::uint32_t v = std::uint32_t{in[i]} << 16;
    if (rest == 2) v |= std::uint32_t{in[i + 1]} << 8;
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    if (rest == 2) o[2] = kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::expected<std::vector<std::uint8_t>, Base64Error> base64_decode(std::string_view text) {
  const std::size_t n = text.size();
  if (n % 4 != 0) return std::unexpected(Base64Error::bad_length(n));
  const std::size_t quartets = n / 4;
  std::vector<std::uint8_t> out(quartets * 3);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::uint8_t* o = out.data();
  for (std::size_t i = 0; i < quartets; ++i) {
    const unsigned char* q = in + 4 * i;
    const std::uint32_t a = kValues[q[0]], b = kValues[q[1]], c = kValues[q[2]], d = kValues[q[3]];
    if ((a | b | c | d) < 64) {  // four alphabet characters: the common case
      const std::uint32_t v = a << 18 | b << 12 | c << 6 | d;
      o[0] = static_cast<std::uint8_t>(v >> 16);
      o[1] = static_cast<std::uint8_t>(v >> 8);
      o[2] = static_cast<std::uint8_t>(v);
      o += 3;
      continue;
    }
    // Padding is judged before the characters: an "=" run at the end of a quartet that is not the
    // last is a padding fault whatever else the quartet holds.
    std::size_t pad = 0;
    while (pad < 4 && q[3 - pad] == '=') ++pad;
    if (pad > 2 || (pad > 0 && i + 1 != quartets)) return std::unexpected(Base64Error::bad_padding());
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4 - pad; ++k) {
      const std::uint32_t x = kValues[q[k]];
      if (x == kInvalid) return std::unexpected(Base64Error::bad_character(4 * i + k));
      v |= x << (18 - 6 * k);
    }
    for (std::size_t k = 0; k < 3 - pad; ++k) *o++ = static_cast<std::uint8_t>(v >> (16 - 8 * k));
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace base
