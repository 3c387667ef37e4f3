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

// The value of each byte at each place of a quartet, shifted where it goes in the 24 bits of the
// quartet; a byte outside the alphabet ("=" included) sets bit 31 wherever it stands, so that one
// test of the four values combined tells whether all four are alphabet characters.
using Places = std::array<std::array<std::uint32_t, 256>, 4>;
constexpr Places kPlaced = [] {
  Places t{};
  for (std::size_t place = 0; place < 4; ++place)
    for (std::size_t c = 0; c < 256; ++c)
      t[place][c] = kValues[c] == kInvalid ? 0x80000000u : std::uint32_t{kValues[c]} << (18 - 6 * place);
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
  std::string out;
  const std::size_t size = base64_encoded_size(bytes.size());
  out.resize_and_overwrite(size, [&](char* p, std::size_t) {  // the size as asked, not the capacity given
    base64_encode_to(bytes, p);
    return size;
  });
  return out;
}

void base64_encode_to(std::span<const std::uint8_t> bytes, char* o) {
  const std::size_t n = bytes.size();
  const std::uint8_t* in = bytes.data();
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
    o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    o[3] = '=';
  }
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
    const std::uint32_t all = kPlaced[0][q[0]] | kPlaced[1][q[1]] | kPlaced[2][q[2]] | kPlaced[3][q[3]];
    if (all < 0x80000000u) {  // four alphabet characters: the common case
      o[0] = static_cast<std::uint8_t>(all >> 16);
      o[1] = static_cast<std::uint8_t>(all >> 8);
      o[2] = static_cast<std::uint8_t>(all);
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
