// One edit through the whole road of a request on a generated 500-slide presentation (text,
// pictures sharing one media item, tables, groups, connectors, animations, 10 sections and a
// custom show): Host::apply of a command with its change record written as JSON text, then undo
// and redo likewise. Each call is timed on its own; the median and the 99th percentile stand
// beside the median of one copy of the whole presentation, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app_common/host/host.hpp"
#include "generated_deck.hpp"
#include "json/json.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "prisk_core/doc/prisk_document.hpp"
#include "prisk_core/patch/prisk_patch.hpp"

namespace {

using model_prisk::presentation::Presentation;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  std::ranges::sort(v);
  return v.empty() ? 0 : v[v.size() / 2];
}

double p99(std::vector<double> v) {
  std::ranges::sort(v);
  return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

template <class F>
double micros(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_SetShowSettingsRoad(benchmark::State& state) {
  prisk_core::doc::PriskDocument document;
  document.presentation = bench_deck::generated();
  std::vector<double> copies;
  for (int i = 0; i < 15; ++i)
    copies.push_back(micros([&] {
      Presentation copy = document.presentation;
      benchmark::DoNotOptimize(copy);
    }));
  app_common::host::Host<prisk_core::doc::PriskDocument> host(std::move(document),
                                                              app_common::host::window_history_limit);
  std::vector<double> edits, undos, redos;
  bool loop = false;
  const auto written = [](const auto& envelope) {
    std::string text = json::to_text(*envelope);
    benchmark::DoNotOptimize(text);
  };
  for (auto _ : state) {
    model_prisk::view::ShowSettings settings = host.document().presentation.show_settings;
    settings.loop = loop = !loop;
    const prisk_core::command::PriskCommand command = prisk_core::command::SetShowSettings{settings};
    edits.push_back(micros([&] {
      auto envelope = host.apply(command);
      if (!envelope) return state.SkipWithError(envelope.error().message().c_str());
      written(envelope);
    }));
    undos.push_back(micros([&] {
      auto envelope = host.undo();
      if (!envelope || !*envelope) return state.SkipWithError("undo failed");
      written(*envelope);
    }));
    redos.push_back(micros([&] {
      auto envelope = host.redo();
      if (!envelope || !*envelope) return state.SkipWithError("redo failed");
      written(*envelope);
    }));
  }
  const double copy = median(copies);
  state.counters["copy_median_us"] = copy;
  state.counters["edit_median_us"] = median(edits);
  state.counters["edit_p99_us"] = p99(edits);
  state.counters["undo_median_us"] = median(undos);
  state.counters["undo_p99_us"] = p99(undos);
  state.counters["redo_median_us"] = median(redos);
  state.counters["redo_p99_us"] = p99(redos);
  state.counters["edit_per_copy"] = median(edits) / copy;
}
BENCHMARK(BM_SetShowSettingsRoad)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
