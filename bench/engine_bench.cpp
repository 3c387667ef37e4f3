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
#include "json/json.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "prisk_core/doc/prisk_document.hpp"
#include "prisk_core/patch/prisk_patch.hpp"

namespace {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;
using Clock = std::chrono::steady_clock;

Shape framed(Presentation& p, model_prisk::shape::ShapeKind kind, model_prisk::shape::Transform frame) {
  Shape s;
  s.id = NodeId{p.next_id++};
  s.transform = frame;
  s.kind = std::move(kind);
  return s;
}

Presentation generated() {
  Presentation p = Presentation::create();
  const auto media = p.media.insert("image/png", std::vector<std::uint8_t>(4096, 0x3c));
  while (p.slides.size() < 500) (void)p.add_slide(model_prisk::layout::BuiltinLayout::TitleContent);
  for (std::size_t i = 0; i < p.slides.size(); ++i) {
    auto& slide = p.slides[i];
    for (Shape& s : slide.shapes)
      if (auto* a = std::get_if<model_prisk::shape::AutoShape>(&s.kind); a && a->text)
        a->text->paragraphs = {model_prisk::text::TextParagraph::plain("Slide " + std::to_string(i)),
                               model_prisk::text::TextParagraph::plain("A second line of body text")};
    const Shape left = framed(p, model_prisk::shape::AutoShape{}, {500000, 2000000, 1000000, 800000});
    const Shape right = framed(p, model_prisk::shape::AutoShape{}, {6000000, 4000000, 1000000, 800000});
    model_prisk::connector::Connector c;
    c.kind = core_model::geometry::ConnectorKind::Elbow;
    c.start = model_prisk::connector::Attach{left.id, 3};
    c.end = model_prisk::connector::Attach{right.id, 1};
    Shape link = framed(p, std::move(c), {1500000, 2400000, 4500000, 2000000});
    Shape group = framed(p, model_prisk::shape::GroupShape{}, {});
    std::get<model_prisk::shape::GroupShape>(group.kind).children = {
        framed(p, model_prisk::shape::PictureShape{media, {}}, {0, 0, 900000, 600000}),
        framed(p, model_prisk::shape::PictureShape{media, {}}, {1000000, 0, 900000, 600000})};
    Shape table = Shape::table(3, 3, {3000000, 5000000, 3000000, 1200000});
    table.id = NodeId{p.next_id++};
    slide.shapes.insert(slide.shapes.end(), {left, right, std::move(link), std::move(group), std::move(table)});
    for (const Shape& s : slide.shapes) {
      model_prisk::anim::Animation a;
      a.id = NodeId{p.next_id++};
      a.shape = s.id;
      slide.animations.push_back(a);
    }
  }
  for (std::size_t i = 0; i < 10; ++i) (void)p.add_section("Part " + std::to_string(i), p.slides[i * 50].id);
  model_prisk::view::CustomShow show{1, "Short", {}};
  for (std::size_t i = 0; i < p.slides.size(); i += 7) show.slide_ids.push_back(p.slides[i].id);
  p.custom_shows.push_back(std::move(show));
  return p;
}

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
  document.presentation = generated();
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
