// Base64 throughput (bytes of binary data per second) of the project's coder beside a naive
// byte-at-a-time coder with lookup tables, in the same run: whole files and media cross the IPC
// boundary as Base64.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/base64.hpp"
#include "brief.hpp"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The baseline: one byte or character per step through a bit accumulator, output grown as it goes.
std::string naive_encode(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::uint8_t b : bytes) {
    acc = (acc << 8) | b;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(acc >> bits) & 63]);
    }
  }
  if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
  while (out.size() % 4 != 0) out.push_back('=');
  return out;
}

std::optional<std::vector<std::uint8_t>> naive_decode(std::string_view text) {
  static const std::array<int, 256> values = [] {
    std::array<int, 256> t{};
    t.fill(-1);
    for (int v = 0; v < 64; ++v) t[static_cast<unsigned char>(kAlphabet[v])] = v;
    return t;
  }();
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::uint32_t acc = 0;
  int bits = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '='; ++i) {
    const int v = values[static_cast<unsigned char>(text[i])];
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(acc >> bits));
    }
  }
  if (text.size() - i > 2) return std::nullopt;
  return out;
}

std::vector<std::uint8_t> sample(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  std::uint32_t x = 2463534242u;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x);
  }
  return bytes;
}

void BM_Encode(benchmark::State& state) {
  const auto bytes = sample(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(base::base64_encode(bytes));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_EncodeNaive(benchmark::State& state) {
  const auto bytes = sample(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(naive_encode(bytes));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Decode(benchmark::State& state) {
  const std::string text = base::base64_encode(sample(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    auto bytes = base::base64_decode(text);
    if (!bytes) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_DecodeNaive(benchmark::State& state) {
  const std::string text = base::base64_encode(sample(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    auto bytes = naive_decode(text);
    if (!bytes) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_Encode)->Arg(64 << 10)->Arg(8 << 20);
BENCHMARK(BM_EncodeNaive)->Arg(64 << 10)->Arg(8 << 20);
BENCHMARK(BM_Decode)->Arg(64 << 10)->Arg(8 << 20);
BENCHMARK(BM_DecodeNaive)->Arg(64 << 10)->Arg(8 << 20);

PRISK_BENCH_MAIN();
