// Opening a PPTX file and saving it again (read_with_context, then write_with_context) of a
// generated 50-slide deck with pictures and a chart on every slide, beside libzip alone
// inflating every entry of the same package and deflating it again at level 6 in the same run.
// The target is at most 1.5 times that floor. The floor deflates the pictures too, which the
// writer stores as they are. Beside them, opening the benchmarks' generated deck at 500 and at 5,000
// slides: opening should grow with the deck, the larger at most 11 times the smaller.
//
// Then open + save deck by deck beside its own floor, in the same run: the real decks (the corpus
// when PRISK_BENCH_DECKS names it, else the small decks of the checkout) and generated decks of
// several sizes. Each deck's floor is libzip reading every entry and writing them all again into a
// new archive in memory, each entry stored or deflated as it was in the deck. Each deck's ratio is
// its best open + save over its best floor; the goal: median at most 1.2, no deck over 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "brief.hpp"
#include "deck_files.hpp"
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

// The generated decks of the comparison: the benchmarks' deck at four sizes and the deck with
// large pictures above.
const std::vector<bench_deck::DeckFile>& generated_decks() {
  static const std::vector<bench_deck::DeckFile> decks = [] {
    std::vector<bench_deck::DeckFile> out;
    for (std::size_t slides : {1, 10, 100, 500})
      out.push_back({"generated-" + std::to_string(slides), generated_of(slides)});
    out.push_back({"generated-pictures-50", generated_deck()});
    return out;
  }();
  return decks;
}

double seconds_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Open + save of each deck over its floor, timed in turns so that both see the same load; the
// counters give the median and largest ratio and how many decks are over 1.
void open_save_over_floor(benchmark::State& state, const std::vector<bench_deck::DeckFile>& decks) {
  if (decks.empty()) {
    state.SkipWithError("no decks");
    return;
  }
  constexpr double kNever = std::numeric_limits<double>::infinity();
  std::vector<double> engine(decks.size(), kNever);
  std::vector<double> floor(decks.size(), kNever);
  for (auto _ : state) {
    for (std::size_t i = 0; i < decks.size(); ++i) {
      const std::string& bytes = decks[i].bytes;
      engine[i] = std::min(engine[i], seconds_of([&] {
                             auto read = fmt_pptx::read::read_with_context(bytes);
                             if (!read) std::abort();
                             auto saved = fmt_pptx::write::write_with_context(read->presentation, read->context);
                             if (!saved) std::abort();
                             benchmark::DoNotOptimize(saved->data());
                           }));
      floor[i] = std::min(floor[i], seconds_of([&] {
                            const std::string result = libzip_round_trip(bytes, FloorMethods::KeepEach);
                            benchmark::DoNotOptimize(result.data());
                          }));
    }
  }
  std::vector<std::pair<double, std::size_t>> ratios;
  for (std::size_t i = 0; i < decks.size(); ++i) ratios.emplace_back(engine[i] / floor[i], i);
  std::ranges::sort(ratios);
  const std::size_t n = ratios.size();
  const double median = n % 2 ? ratios[n / 2].first : (ratios[n / 2 - 1].first + ratios[n / 2].first) / 2;
  state.counters["decks"] = static_cast<double>(n);
  state.counters["median"] = median;
  state.counters["max"] = ratios.back().first;
  state.counters["over_1x"] = static_cast<double>(std::ranges::count_if(ratios, [](auto r) { return r.first > 1; }));
  std::string label = "slowest:";
  for (std::size_t k = n; k-- > n - std::min<std::size_t>(n, 3);)
    label += " " + decks[ratios[k].second].name + " " + std::to_string(ratios[k].first).substr(0, 4);
  state.SetLabel(label);
}

void BM_OpenSaveOverFloorFiles(benchmark::State& state) { open_save_over_floor(state, bench_deck::deck_files()); }
void BM_OpenSaveOverFloorGenerated(benchmark::State& state) { open_save_over_floor(state, generated_decks()); }

BENCHMARK(BM_LibzipFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PptxOpenSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PptxOpenGenerated)->ArgName("slides")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSaveOverFloorFiles)->Iterations(bench_brief::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSaveOverFloorGenerated)->Iterations(bench_brief::iterations(10))->Unit(benchmark::kMillisecond);

}  // namespace

PRISK_BENCH_MAIN();
