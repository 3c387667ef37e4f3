// Rerouting attached elbow connectors against copying their slide. The engine copies the edited
// slide on every edit, so "copy_slide" is the in-run baseline: one "reroute_one" (a single
// connector, cycling through the slide's 50) should cost at most a fifth of it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "brief.hpp"
#include "model_prisk/slide/slide.hpp"

namespace {

using model_prisk::NodeId;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;

constexpr std::uint64_t shape_count = 200;
constexpr std::uint64_t connector_count = 50;
constexpr std::uint64_t first_connector = 1000;

// 200 rectangles on a 20 × 10 grid with gaps between them, and 50 elbow connectors each joining
// a shape's right or bottom side to a neighbour's left or top, the frames left stale so that
// every reroute has work to do.
model_prisk::slide::Slide generated_slide() {
  model_prisk::slide::Slide slide;
  for (std::uint64_t i = 0; i < shape_count; ++i) {
    Shape s;
    s.id = NodeId{i + 1};
    s.name = "Rectangle";
    const auto col = static_cast<std::int64_t>(i % 20), row = static_cast<std::int64_t>(i / 20);
    s.transform = Transform{col * 600000, row * 700000, 400000, 300000 + (col % 3) * 50000};
    s.kind = model_prisk::shape::AutoShape{core_model::geometry::NamedPreset::Rect, {}, {}};
    slide.shapes.push_back(std::move(s));
  }
  for (std::uint64_t k = 0; k < connector_count; ++k) {
    const std::uint64_t from = (k * 7) % (shape_count - 21);
    const bool across = k % 2 == 0;
    model_prisk::connector::Connector c;
    c.kind = core_model::geometry::ConnectorKind::Elbow;
    c.start = model_prisk::connector::Attach{NodeId{from + 1}, across ? 3u : 2u};
    c.end = model_prisk::connector::Attach{NodeId{from + (across ? 2 : 21)}, across ? 1u : 0u};
    Shape s;
    s.id = NodeId{first_connector + k};
    s.name = "Elbow Connector";
    s.transform = Transform{0, 0, 1000, 1000};
    s.kind = std::move(c);
    slide.shapes.push_back(std::move(s));
  }
  return slide;
}

void reroute_one(benchmark::State& state) {
  model_prisk::slide::Slide slide = generated_slide();
  std::uint64_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(slide.reroute_connector(NodeId{first_connector + k}));
    k = (k + 1) % connector_count;
  }
}
BENCHMARK(reroute_one);

void copy_slide(benchmark::State& state) {
  const model_prisk::slide::Slide slide = generated_slide();
  for (auto _ : state) {
    model_prisk::slide::Slide copy = slide;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(copy_slide);

}  // namespace

PRISK_BENCH_MAIN();
