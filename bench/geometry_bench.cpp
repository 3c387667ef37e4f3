// Evaluates every preset shape the way a "shapePaths" answer does (flattened outline, sites, text
// rectangle, handles) at a few sizes. "per_shape" is the time for one shape.
#include <benchmark/benchmark.h>

#include <vector>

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

void sizes(benchmark::internal::Benchmark* b) { b->Args({200, 100})->Args({100, 200})->Args({9144000, 6858000}); }

BENCHMARK(evaluate<Part::Paths>)->Name("geometry/paths")->Apply(sizes);
BENCHMARK(evaluate<Part::Sites>)->Name("geometry/sites")->Apply(sizes);
BENCHMARK(evaluate<Part::TextRect>)->Name("geometry/text_rect")->Apply(sizes);
BENCHMARK(evaluate<Part::Handles>)->Name("geometry/handles")->Apply(sizes);
BENCHMARK(evaluate<Part::All>)->Name("geometry/all")->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
