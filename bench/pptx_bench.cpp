// Opening a PPTX file and saving it again (read_with_context, then write_with_context) of a
// generated 50-slide deck with pictures and a chart on every slide, beside libzip alone
// inflating every entry of the same package and deflating it again at level 6 in the same run.
// The target is at most 1.5 times that floor. The floor deflates the pictures too, which the
// writer stores as they are. Beside them, opening the benchmarks' generated deck at 500 and at 5,000
// slides: opening should grow with the deck, the larger at most 11 times the smaller.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "brief.hpp"
#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/write/write_pptx.hpp"
#include "generated_deck.hpp"
#include "libzip_floor.hpp"

namespace {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;

Shape shape_at(std::uint64_t id, model_prisk::shape::ShapeKind kind, core_model::units::Emu x) {
  Shape s;
  s.id = NodeId(id);
  s.transform = {.x = x, .y = 500000, .w = 3000000, .h = 2000000};
  s.kind = std::move(kind);
  return s;
}

// 50 slides, each with a title, a text box, one of four pictures (256 KiB of noise each) and a
// bar chart.
const std::string& generated_deck() {
  static const std::string bytes = [] {
    auto p = Presentation::empty(12192000, 6858000);
    std::mt19937 rng(7);
    std::vector<core_model::media::MediaId> pictures;
    for (int m = 0; m < 4; ++m) {
      std::vector<std::uint8_t> noise(256 * 1024);
      for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
      pictures.push_back(p.media.insert("image/png", std::move(noise)));
    }
    std::uint64_t id = 10;
    for (int i = 0; i < 50; ++i) {
      model_prisk::slide::Slide slide;
      slide.id = NodeId(id++);
      slide.layout = model_prisk::layout::BuiltinLayout::TitleContent;
      model_prisk::shape::AutoShape text;
      text.text = model_prisk::text::TextBody{};
      for (int k = 0; k < 5; ++k)
        text.text->paragraphs.push_back(
            model_prisk::text::TextParagraph::plain("Point " + std::to_string(k) + " of slide " + std::to_string(i)));
      slide.shapes.push_back(shape_at(id++, text, 0));
      slide.shapes.push_back(shape_at(id++, model_prisk::shape::PictureShape{pictures[i % 4], {}}, 3000000));
      slide.shapes.push_back(shape_at(id++,
                                      model_prisk::shape::ShapeKind::Chart(
                                          model_prisk::chart::ChartShape::sample(core_model::chart::ChartKind::Bar{})),
                                      6000000));
      p.slides.push_back(std::move(slide));
    }
    auto written = fmt_pptx::write::write_with_context(p, {});
    if (!written) std::abort();
    return *written;
  }();
  return bytes;
}

void BM_PptxOpenSave(benchmark::State& state) {
  const std::string& bytes = generated_deck();
  for (auto _ : state) {
    auto read = fmt_pptx::read::read_with_context(bytes);
    if (!read) std::abort();
    auto saved = fmt_pptx::write::write_with_context(read->presentation, read->context);
    if (!saved) std::abort();
    benchmark::DoNotOptimize(saved->data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_LibzipFloor(benchmark::State& state) {
  const std::string& bytes = generated_deck();
  for (auto _ : state) {
    const std::string result = libzip_round_trip(bytes);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The generated deck of `slides` slides as the writer writes it, made once per size.
const std::string& generated_of(std::size_t slides) {
  static std::map<std::size_t, std::string> made;
  auto it = made.find(slides);
  if (it == made.end()) {
    auto written = fmt_pptx::write::write_with_context(bench_deck::generated(slides), {});
    if (!written) std::abort();
    it = made.emplace(slides, *std::move(written)).first;
  }
  return it->second;
}

void BM_PptxOpenGenerated(benchmark::State& state) {
  const std::string& bytes = generated_of(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto read = fmt_pptx::read::read_with_context(bytes);
    if (!read) std::abort();
    benchmark::DoNotOptimize(read->presentation.slides.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_LibzipFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PptxOpenSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PptxOpenGenerated)->ArgName("slides")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

PRISK_BENCH_MAIN();
