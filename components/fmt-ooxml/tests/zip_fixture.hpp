#pragma once
// Hand-made ZIP archives for the tests of what the package refuses or mends: entries written
// byte by byte with any name, method, flags and CRC, so one archive shows one fault.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zip_fixture {

struct Entry {
  std::string name;                   // raw name bytes
  std::string data;                   // the entry's bytes as stored
  std::uint16_t method = 0;           // 0 Stored, 8 Deflate, anything else to be refused
  std::uint16_t flags = 0;            // bit 0: encrypted; bit 11: UTF-8 name
  std::optional<std::uint32_t> crc;   // default: the CRC-32 of `data`
  std::optional<std::uint32_t> size;  // uncompressed size; default: the size of `data`

  Entry(std::string name_, std::string data_, std::uint16_t method_ = 0, std::uint16_t flags_ = 0,
        std::optional<std::uint32_t> crc_ = std::nullopt, std::optional<std::uint32_t> size_ = std::nullopt)
      : name(std::move(name_)), data(std::move(data_)), method(method_), flags(flags_), crc(crc_), size(size_) {}
};

inline std::uint32_t crc32(const std::string& data) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

inline void put16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// The archive: local headers with data, the central directory, the end record (`disk` is the
// number of this disk, 0 for a single-disk archive).
inline std::string archive(const std::vector<Entry>& entries, std::uint16_t disk = 0) {
  std::string out, central;
  for (const Entry& e : entries) {
    std::uint32_t crc = e.crc.value_or(crc32(e.data));
    auto csize = static_cast<std::uint32_t>(e.data.size());
    std::uint32_t usize = e.size.value_or(csize);
    auto offset = static_cast<std::uint32_t>(out.size());
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, e.flags);
    put16(out, e.method);
    put16(out, 0);       // time
    put16(out, 0x0021);  // date
    put32(out, crc);
    put32(out, csize);
    put32(out, usize);
    put16(out, static_cast<std::uint32_t>(e.name.size()));
    put16(out, 0);
    out += e.name;
    out += e.data;
    put32(central, 0x02014b50);
    put16(central, 20);
    put16(central, 20);
    put16(central, e.flags);
    put16(central, e.method);
    put16(central, 0);
    put16(central, 0x0021);
    put32(central, crc);
    put32(central, csize);
    put32(central, usize);
    put16(central, static_cast<std::uint32_t>(e.name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, disk);
    put16(central, 0);
    put32(central, 0);
    put32(central, offset);
    central += e.name;
  }
  auto cd_offset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, disk);
  put16(out, disk);
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put16(out, static_cast<std::uint32_t>(entries.size()));
  put32(out, static_cast<std::uint32_t>(central.size()));
  put32(out, cd_offset);
  put16(out, 0);
  return out;
}

}  // namespace zip_fixture
