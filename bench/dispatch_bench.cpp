// One round trip of the dispatcher on the generated deck of 50, 500 and 5,000 slides: an "apply"
// request text of a setTransform on one rectangle (moved between two frames in turn) in, the reply
// text out. In the same run, the baseline: parsing that very reply with the JSON layer and writing
// it back, alone.
// Then the open request ("openPptx", the file as Base64 in, the "opened" reply out) of a deck with
// 2.3 MB of incompressible media (four pictures and a video clip, as a real deck of photographs
// holds), beside the PPTX reader alone reading the same file; the reply as the protocol gives it
// (every media item's bytes in it) and as the desktop page asks for it (media listed without their
// bytes). Goal: the open request at most 1.5 times the reader.
// Each call is timed on its own; the medians and the round trip per baseline stand as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app_host/host.hpp"
#include "base/base64.hpp"
#include "brief.hpp"
#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/write/write_pptx.hpp"
#include "generated_deck.hpp"
#include "json/json.hpp"
#include "prisk_core/dispatch/dispatch.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  std::ranges::sort(v);
  return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double micros(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

std::string set_transform(model_prisk::NodeId shape, std::int64_t x) {
  return R"({"type":"apply","command":{"type":"setTransform","shapes":[[)" + std::to_string(shape.value) + R"(,{"x":)" +
         std::to_string(x) + R"(,"y":2000000,"w":1000000,"h":800000}]]}})";
}

void BM_DispatchRoundTrip(benchmark::State& state) {
  prisk_core::doc::PriskDocument document;
  const auto count = static_cast<std::size_t>(state.range(0));
  document.presentation = bench_deck::generated(count);
  // The middle slide's first rectangle after its two placeholders.
  const model_prisk::NodeId shape = document.presentation.slides[count / 2].shapes[2].id;
  prisk_core::dispatch::Host host(std::move(document), app_common::host::window_history_limit);
  const std::string requests[2] = {set_transform(shape, 700000), set_transform(shape, 500000)};
  std::vector<double> trips, baselines;
  std::size_t turn = 0;
  for (auto _ : state) {
    const std::string& request = requests[turn++ % 2];
    std::string reply;
    trips.push_back(micros([&] {
      reply = prisk_core::dispatch::dispatch_with(host, request);
      benchmark::DoNotOptimize(reply);
    }));
    if (!reply.starts_with(R"({"ok":)")) return state.SkipWithError(reply.c_str());
    baselines.push_back(micros([&] {
      auto value = json::parse(reply, 128);
      std::string text = json::to_text(*value);
      benchmark::DoNotOptimize(text);
    }));
  }
  const double trip = median(trips);
  const double baseline = median(baselines);
  state.counters["trip_median_us"] = trip;
  state.counters["baseline_median_us"] = baseline;
  state.counters["trip_per_baseline"] = baseline > 0 ? trip / baseline : 0;
}
BENCHMARK(BM_DispatchRoundTrip)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(bench_brief::iterations(2000))
    ->ArgName("slides")
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000);

// Incompressible bytes behind a header of their type, so that the reader takes them for what they say.
std::vector<std::uint8_t> noise(std::size_t size, std::string_view head, std::mt19937& rng) {
  std::vector<std::uint8_t> bytes(head.begin(), head.end());
  bytes.reserve(size);
  while (bytes.size() < size) bytes.push_back(static_cast<std::uint8_t>(rng()));
  return bytes;
}

// Six slides of the generated deck, four with a picture of 450 KB, the last with a 500 KB video.
const std::string& media_deck() {
  static const std::string bytes = [] {
    model_prisk::presentation::Presentation p = bench_deck::generated(6);
    std::mt19937 rng(11);
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x07\x80\0\0\x04\x38\x08\x06\0\0\0", 29);
    const std::string mp4(
        "\0\0\0\x18"
        "ftypisom\0\0\x02\0isomiso2",
        24);
    for (std::size_t i = 0; i < 4; ++i) {
      const auto id = p.media.insert("image/png", noise(450'000, png, rng));
      p.slides[i].shapes.push_back(
          bench_deck::framed(p, model_prisk::shape::PictureShape{id, {}}, {0, 0, 4000000, 3000000}));
    }
    model_prisk::clip::MediaClip clip;
    clip.kind = model_prisk::clip::MediaKind::Video;
    clip.media = p.media.insert("video/mp4", noise(500'000, mp4, rng));
    p.slides[5].shapes.push_back(bench_deck::framed(p, clip, {0, 0, 4000000, 3000000}));
    auto written = fmt_pptx::write::write_with_context(p, {});
    if (!written) std::abort();
    return *written;
  }();
  return bytes;
}

void BM_OpenRequest(benchmark::State& state) {
  const std::string& file = media_deck();
  const bool media_bytes = state.range(0) != 0;
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
  const std::string request = R"({"type":"openPptx","name":"Photos.pptx","mediaBytes":)" +
                              std::string(media_bytes ? "true" : "false") + R"(,"bytesBase64":")" +
                              base::base64_encode(std::span(data, file.size())) + "\"}";
  prisk_core::dispatch::Host host(prisk_core::doc::PriskDocument::create(), app_common::host::window_history_limit);
  std::vector<double> opens, reads;
  std::size_t reply_size = 0;
  for (auto _ : state) {
    std::string reply;
    opens.push_back(micros([&] {
      reply = prisk_core::dispatch::dispatch_with(host, request);
      benchmark::DoNotOptimize(reply);
    }));
    if (!reply.starts_with(R"({"ok":{"type":"opened")")) return state.SkipWithError(reply.substr(0, 300).c_str());
    reply_size = reply.size();
    reads.push_back(micros([&] {
      auto read = fmt_pptx::read::read_with_context(file);
      if (!read) std::abort();
      benchmark::DoNotOptimize(read->presentation.slides.data());
    }));
  }
  const double open = median(opens);
  const double read = median(reads);
  state.counters["open_median_us"] = open;
  state.counters["reader_median_us"] = read;
  state.counters["open_per_reader"] = read > 0 ? open / read : 0;
  state.counters["file_MB"] = static_cast<double>(file.size()) / 1e6;
  state.counters["reply_MB"] = static_cast<double>(reply_size) / 1e6;
}
BENCHMARK(BM_OpenRequest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench_brief::iterations(60))
    ->ArgName("mediaBytes")
    ->Arg(1)
    ->Arg(0);

}  // namespace

PRISK_BENCH_MAIN();
