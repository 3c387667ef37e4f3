// Build-time generator of an embedded asset table: every file under a directory, Brotli-compressed
// at the highest quality, written as a C++ source that defines one AssetTable function. The entries
// are placed by a perfect hash (hash and displace) over their keys.
//
//   embed_assets OUT.cpp FUNCTION ROOT_DIR
#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "prisk_shell/asset_table.hpp"

namespace fs = std::filesystem;
using app_prisk_lib::AssetTable;

namespace {

struct File {
  std::string key;
  std::string bytes;
  std::string compressed;
};

std::optional<std::string> compress(const std::string& in) {
  std::string out(BrotliEncoderMaxCompressedSize(in.size()) + 64, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, in.size(),
                             reinterpret_cast<const std::uint8_t*>(in.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    return std::nullopt;
  out.resize(size);
  return out;
}

// The seed of every bucket such that each key lands in a slot of its own. Buckets are placed
// largest first; a bucket takes the first seed whose slots are all free and distinct.
std::optional<std::vector<std::uint32_t>> place(const std::vector<File>& files, std::vector<std::size_t>& slot_of) {
  const std::size_t n = files.size();
  const std::size_t buckets = std::max<std::size_t>(1, (n + 3) / 4);
  std::vector<std::vector<std::size_t>> members(buckets);
  for (std::size_t i = 0; i < n; ++i) members[AssetTable::bucket_of(files[i].key, buckets)].push_back(i);
  std::vector<std::size_t> order(buckets);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return members[a].size() > members[b].size(); });
  std::vector<std::uint32_t> seeds(buckets, 0);
  std::vector<bool> used(n, false);
  slot_of.assign(n, 0);
  for (std::size_t b : order) {
    if (members[b].empty()) continue;
    bool placed = false;
    for (std::uint32_t seed = 1; seed < 10'000'000 && !placed; ++seed) {
      std::vector<std::size_t> slots;
      for (std::size_t i : members[b]) {
        std::size_t s = AssetTable::slot_of(files[i].key, seed, n);
        if (used[s] || std::find(slots.begin(), slots.end(), s) != slots.end()) break;
        slots.push_back(s);
      }
      if (slots.size() != members[b].size()) continue;
      for (std::size_t k = 0; k < slots.size(); ++k) {
        used[slots[k]] = true;
        slot_of[members[b][k]] = slots[k];
      }
      seeds[b] = seed;
      placed = true;
    }
    if (!placed) return std::nullopt;
  }
  return seeds;
}

// A string literal holding any bytes: printable ASCII as it is, everything else as three-digit
// octal escapes (which never run into the next character), split into lines when `wrap` is set.
std::string literal(const std::string& bytes, bool wrap) {
  std::string out = wrap ? "\n    \"" : "\"";
  std::size_t column = 0;
  for (unsigned char c : bytes) {
    if (wrap && column >= 96) {
      out += "\"\n    \"";
      column = 0;
    }
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
      column += 1;
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
      column += 4;
    }
  }
  return out + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: embed_assets OUT.cpp FUNCTION ROOT_DIR\n";
    return 2;
  }
  const fs::path out_path = argv[1], root = argv[3];
  const std::string function = argv[2];
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    std::cerr << "embed_assets: not a directory: " << root << "\n";
    return 1;
  }
  std::vector<File> files;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      std::cerr << "embed_assets: cannot read " << it->path() << "\n";
      return 1;
    }
    auto compressed = compress(bytes);
    if (!compressed) {
      std::cerr << "embed_assets: cannot compress " << it->path() << "\n";
      return 1;
    }
    files.push_back({"/" + fs::relative(it->path(), root).generic_string(), std::move(bytes), std::move(*compressed)});
  }
  if (ec) {
    std::cerr << "embed_assets: " << ec.message() << "\n";
    return 1;
  }
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.key < b.key; });

  std::vector<std::size_t> slot_of;
  std::vector<std::uint32_t> seeds;
  if (!files.empty()) {
    auto placed = place(files, slot_of);
    if (!placed) {
      std::cerr << "embed_assets: no perfect hash found\n";
      return 1;
    }
    seeds = std::move(*placed);
  }
  std::vector<std::size_t> by_slot(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) by_slot[slot_of[i]] = i;

  std::ostringstream out;
  out << "// Generated by embed_assets from " << root.filename().generic_string() << "; do not edit.\n"
      << "#include \"prisk_shell/asset_table.hpp\"\n\nnamespace app_prisk_lib {\nnamespace {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out << "constexpr char data_" << i << "[] =" << literal(files[i].compressed, true) << ";\n";
  }
  if (files.empty()) {
    out << "}  // namespace\n\nconst AssetTable& " << function << "() {\n  static constexpr AssetTable table{};\n"
        << "  return table;\n}\n\n}  // namespace app_prisk_lib\n";
  } else {
    out << "constexpr AssetEntry entries[] = {\n";
    for (std::size_t i : by_slot)
      out << "    {" << literal(files[i].key, false) << ", {data_" << i << ", sizeof data_" << i << " - 1}, "
          << files[i].bytes.size() << "},\n";
    out << "};\nconstexpr std::uint32_t displacements[] = {";
    for (std::size_t b = 0; b < seeds.size(); ++b) out << (b ? ", " : "") << seeds[b];
    out << "};\n}  // namespace\n\nconst AssetTable& " << function << "() {\n"
        << "  static constexpr AssetTable table{entries, displacements};\n  return table;\n}\n\n"
        << "}  // namespace app_prisk_lib\n";
  }
  // Written only when changed, so that an unchanged frontend does not recompile the table.
  std::ifstream old(out_path, std::ios::binary);
  std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (before != out.str()) {
    std::ofstream file(out_path, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file) {
      std::cerr << "embed_assets: cannot write " << out_path << "\n";
      return 1;
    }
  }
  return 0;
}
