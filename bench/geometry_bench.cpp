// Evaluates every preset shape the way a "shapePaths" answer does (flattened outline, sites, text
// rectangle, handles) at a few sizes. "per_shape" is the time for one shape. "geometry/spread"
// times each preset alone and reports the worst against the others: the slowest preset's paths
// over the mean of all, and the largest ratio of a preset's handles to its own paths.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "brief.hpp"
#include "core_model/geometry/flatten.hpp"
#include "core_model/geometry/preset.hpp"

namespace {

using namespace core_model::geometry;

// The presets with a definition table entry: every named preset but line.
const std::vector<Preset>& presets() {
  static const std::vector<Preset> all = [] {
    std::vector<Preset> out;
    for (std::size_t i = 0; i < named_preset_count; ++i) {
      const Preset preset{static_cast<NamedPreset>(i)};
      if (preset.prst() != "line") out.push_back(preset);
    }
    return out;
  }();
  return all;
}

enum class Part { Paths, Sites, TextRect, Handles, All };

template <Part part>
void evaluate(benchmark::State& state) {
  const double w = static_cast<double>(state.range(0));
  const double h = static_cast<double>(state.range(1));
  const Adjusts none;
  for (auto _ : state) {
    for (const Preset& preset : presets()) {
      if constexpr (part == Part::Paths || part == Part::All) {
        for (const SubPath& path : preset.paths(none, w, h)) benchmark::DoNotOptimize(flatten(path.commands));
      }
      if constexpr (part == Part::Sites || part == Part::All)
        benchmark::DoNotOptimize(preset.connection_sites(none, w, h));
      if constexpr (part == Part::TextRect || part == Part::All) benchmark::DoNotOptimize(preset.text_rect(none, w, h));
      if constexpr (part == Part::Handles || part == Part::All) benchmark::DoNotOptimize(preset.handles(none, w, h));
    }
  }
  const auto shapes = static_cast<double>(presets().size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(presets().size()));
  state.counters["per_shape"] =
      benchmark::Counter(shapes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The median of a few timings of `f`, each over enough calls to be well above the clock's grain.
template <class F>
double median_us(F&& f) {
  constexpr int calls = 20;
  std::array<double, 5> times{};
  for (double& t : times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) f();
    t = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / calls;
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

void spread(benchmark::State& state) {
  const Adjusts none;
  const double w = 200, h = 100;
  for (auto _ : state) {
    std::vector<double> paths, handles;
    for (const Preset& preset : presets()) {
      paths.push_back(median_us([&] {
        for (const SubPath& path : preset.paths(none, w, h)) benchmark::DoNotOptimize(flatten(path.commands));
      }));
      handles.push_back(median_us([&] { benchmark::DoNotOptimize(preset.handles(none, w, h)); }));
    }
    double mean = 0;
    for (const double p : paths) mean += p;
    mean /= static_cast<double>(paths.size());
    std::size_t slowest = 0, heaviest = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (paths[i] > paths[slowest]) slowest = i;
      if (handles[i] / paths[i] > handles[heaviest] / paths[heaviest]) heaviest = i;
    }
    state.counters["paths_mean_us"] = mean;
    state.counters["worst_paths_over_mean"] = paths[slowest] / mean;
    state.counters["worst_handles_over_paths"] = handles[heaviest] / paths[heaviest];
    state.counters["handles_max_us"] = *std::ranges::max_element(handles);
    state.SetLabel("slowest paths " + std::string(presets()[slowest].prst()) + ", heaviest handles " +
                   std::string(presets()[heaviest].prst()));
  }
}

void sizes(benchmark::internal::Benchmark* b) { b->Args({200, 100})->Args({100, 200})->Args({9144000, 6858000}); }

BENCHMARK(evaluate<Part::Paths>)->Name("geometry/paths")->Apply(sizes);
BENCHMARK(evaluate<Part::Sites>)->Name("geometry/sites")->Apply(sizes);
BENCHMARK(evaluate<Part::TextRect>)->Name("geometry/text_rect")->Apply(sizes);
BENCHMARK(evaluate<Part::Handles>)->Name("geometry/handles")->Apply(sizes);
BENCHMARK(evaluate<Part::All>)->Name("geometry/all")->Apply(sizes);
BENCHMARK(spread)->Name("geometry/spread")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

PRISK_BENCH_MAIN();
