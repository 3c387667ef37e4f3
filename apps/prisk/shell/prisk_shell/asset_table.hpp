#pragma once
// The embedded files as the build generates them: each file one Brotli stream, keyed by its path
// from the frontend root ("/index.html"). The entries sit in the slots of a perfect hash (hash and
// displace), so a lookup hashes the key twice and compares one entry.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace app_prisk_lib {

struct AssetEntry {
  std::string_view key;   // "/" followed by the path from the frontend root
  std::string_view data;  // the file's bytes as one Brotli stream
  std::size_t size = 0;   // the file's size once decompressed
};

// FNV-1a over the key, started from the seed and finished with a 64-bit mixer so that different
// seeds give unrelated slots. The generator and the lookup share it.
constexpr std::uint64_t asset_hash(std::uint64_t seed, std::string_view key) {
  std::uint64_t h = 0xcbf29ce484222325ull ^ (seed * 0x9e3779b97f4a7c15ull);
  for (unsigned char c : key) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

struct AssetTable {
  std::span<const AssetEntry> entries;           // one per slot; every slot is used
  std::span<const std::uint32_t> displacements;  // seed of each first-level bucket

  // The bucket of a key picks the seed whose hash gives the key's slot.
  static constexpr std::size_t bucket_of(std::string_view key, std::size_t buckets) {
    return static_cast<std::size_t>(asset_hash(0, key) % buckets);
  }
  static constexpr std::size_t slot_of(std::string_view key, std::uint32_t seed, std::size_t slots) {
    return static_cast<std::size_t>(asset_hash(seed, key) % slots);
  }

  constexpr const AssetEntry* find(std::string_view key) const {
    if (entries.empty() || displacements.empty()) return nullptr;
    const AssetEntry& e = entries[slot_of(key, displacements[bucket_of(key, displacements.size())], entries.size())];
    return e.key == key ? &e : nullptr;
  }
};

}  // namespace app_prisk_lib
