// Edits through the whole road of a request on a generated presentation of 50, 500 and 5,000
// slides (text,
// pictures sharing one media item, tables, groups, connectors, animations, 10 sections and a
// custom show): Host::apply of a command with its change record written as JSON text, then undo
// and redo likewise, for show settings, a move of a connected shape, run properties and a new
// shape. Each call is timed on its own; the median and the 99th percentile stand beside the
// median of one copy of the whole presentation, measured in the same run. An edit should cost what
// it touches: compare each edit's median across the slide counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app_host/host.hpp"
#include "brief.hpp"
#include "generated_deck.hpp"
#include "json/json.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "prisk_core/doc/prisk_document.hpp"
#include "prisk_core/patch/prisk_patch.hpp"

namespace {

using model_prisk::NodeId;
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

// Times `rounds` of one command through Host::apply, then its undo and its redo, each with its
// envelope written as JSON; `next` makes the command of each round from the document as it is.
// With `settle`, an untimed undo after each round takes the redo back, so that commands that add
// something do not pile up.
template <class Next>
void road(benchmark::State& state, prisk_core::doc::PriskDocument document, Next next, bool settle = false) {
  std::vector<double> copies;
  for (int i = 0; i < 15; ++i)
    copies.push_back(micros([&] {
      Presentation copy = document.presentation;
      benchmark::DoNotOptimize(copy);
    }));
  app_common::host::Host<prisk_core::doc::PriskDocument> host(std::move(document),
                                                              app_common::host::window_history_limit);
  std::vector<double> edits, undos, redos;
  const auto written = [](const auto& envelope) {
    std::string text = json::to_text(*envelope);
    benchmark::DoNotOptimize(text);
  };
  std::size_t round = 0;
  for (auto _ : state) {
    const prisk_core::command::PriskCommand command = next(host.document(), round++);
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
    if (settle && !host.undo()) state.SkipWithError("settling undo failed");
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

prisk_core::doc::PriskDocument generated_document(const benchmark::State& state) {
  prisk_core::doc::PriskDocument document;
  document.presentation = bench_deck::generated(static_cast<std::size_t>(state.range(0)));
  return document;
}

// The slide in the middle of the generated deck; its shapes are the title, the body, the two
// connected rectangles, their connector, the group and the table.
std::size_t middle(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)) / 2; }

// Every edit at each of the deck sizes.
void sizes(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->Iterations(bench_brief::iterations(2000))->ArgName("slides");
  for (int count : {50, 500, 5000}) b->Arg(count);
}

void BM_SetShowSettingsRoad(benchmark::State& state) {
  road(state, generated_document(state), [](const prisk_core::doc::PriskDocument& d, std::size_t round) {
    model_prisk::view::ShowSettings settings = d.presentation.show_settings;
    settings.loop = round % 2 == 0;
    return prisk_core::command::PriskCommand(prisk_core::command::SetShowSettings{settings});
  });
}
BENCHMARK(BM_SetShowSettingsRoad)->Apply(sizes);

// Moves a rectangle with two connectors attached: both are routed again.
void BM_SetTransformRoad(benchmark::State& state) {
  auto document = generated_document(state);
  auto& p = document.presentation;
  auto& slide = p.slides[middle(state)];
  const NodeId moved = slide.shapes[2].id;
  model_prisk::connector::Connector second;
  second.kind = core_model::geometry::ConnectorKind::Straight;
  second.start = model_prisk::connector::Attach{moved, 2};
  second.end = model_prisk::connector::Attach{slide.shapes[0].id, 0};
  slide.shapes.push_back(bench_deck::framed(p, std::move(second), {1000000, 1000000, 500000, 1000000}));
  road(state, std::move(document), [moved](const prisk_core::doc::PriskDocument& d, std::size_t round) {
    auto frame = d.presentation.find_shape(moved)->shape->transform;
    frame.x += round % 2 == 0 ? 10000 : -10000;
    return prisk_core::command::PriskCommand(prisk_core::command::SetTransform{{{moved, frame}}});
  });
}
BENCHMARK(BM_SetTransformRoad)->Apply(sizes);

// Bold on part of the title, then off: a run cut and joined again.
void BM_SetRunPropsRoad(benchmark::State& state) {
  auto document = generated_document(state);
  const NodeId title = document.presentation.slides[middle(state)].shapes[0].id;
  road(state, std::move(document), [title](const prisk_core::doc::PriskDocument&, std::size_t round) {
    prisk_core::command::SetRunProps command{title, 0, 2, 5, {}};
    command.patch.bold = round % 2 == 0;
    return prisk_core::command::PriskCommand(std::move(command));
  });
}
BENCHMARK(BM_SetRunPropsRoad)->Apply(sizes);

// A new rectangle with a temporary id on top of the slide; each round's shape is undone again.
void BM_AddShapeRoad(benchmark::State& state) {
  auto document = generated_document(state);
  const NodeId slide = document.presentation.slides[middle(state)].id;
  road(
      state, std::move(document),
      [slide](const prisk_core::doc::PriskDocument&, std::size_t) {
        prisk_core::command::NewShape shape;
        shape.id = -1;
        shape.transform = {2000000, 2000000, 1500000, 1000000};
        shape.kind = prisk_core::command::NewAutoShape{};
        return prisk_core::command::PriskCommand(prisk_core::command::AddShape{slide, std::move(shape), std::nullopt});
      },
      true);
}
BENCHMARK(BM_AddShapeRoad)->Apply(sizes);

}  // namespace

PRISK_BENCH_MAIN();
