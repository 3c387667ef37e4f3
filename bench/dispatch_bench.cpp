// One round trip of the dispatcher on the generated deck of 50, 500 and 5,000 slides: an "apply"
// request text of a setTransform on one rectangle (moved between two frames in turn) in, the reply
// text out. In the same run, the baseline: parsing that very reply with the JSON layer and writing
// it back, alone.
// Each call is timed on its own; the medians and the round trip per baseline stand as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app_host/host.hpp"
#include "brief.hpp"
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

}  // namespace

PRISK_BENCH_MAIN();
