// The presentation document of a generated 500-slide deck (text, tables, pictures, groups and
// animations): written, read straight from its text and read from a held value, beside
// nlohmann-json dumping and parsing the same text in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace {

using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using model_prisk::shape::Shape;

model_prisk::text::TextParagraph paragraph(const std::string& text, std::uint8_t level) {
  model_prisk::text::TextParagraph p = model_prisk::text::TextParagraph::plain(text);
  p.props.level = level;
  if (!p.runs.empty()) p.runs[0].props.bold = level == 0;
  return p;
}

void fill_text(Shape& s, int slide) {
  auto* a = std::get_if<model_prisk::shape::AutoShape>(&s.kind);
  if (a == nullptr || !a->text) return;
  a->text->paragraphs.clear();
  for (std::uint8_t level = 0; level < 4; ++level)
    a->text->paragraphs.push_back(paragraph(
        "Point " + std::to_string(level) + " of slide " + std::to_string(slide) + ": \"quoted\" \u00e9 text", level));
}

Shape table_shape(NodeId id) {
  Shape s = Shape::table(4, 4, {914400, 3429000, 7315200, 2286000});
  s.id = id;
  s.name = "Table " + std::to_string(id.value);
  for (auto& row : std::get<model_prisk::table::Table>(s.kind).cells)
    for (auto& cell : row) cell.text.paragraphs = {paragraph("cell", 0)};
  return s;
}

Shape picture_shape(NodeId id, core_model::media::MediaId media) {
  Shape s;
  s.id = id;
  s.name = "Picture " + std::to_string(id.value);
  s.transform = {457200, 457200, 1828800, 1371600};
  s.kind = model_prisk::shape::PictureShape{media, {}};
  return s;
}

const Presentation& deck() {
  static const Presentation p = [] {
    Presentation out = Presentation::create();
    const auto media = out.media.insert("image/png", std::vector<std::uint8_t>(2048, 0x5a));
    for (int i = 0; i < 499; ++i) (void)out.add_slide(model_prisk::layout::BuiltinLayout::TitleContent);
    for (std::size_t i = 0; i < out.slides.size(); ++i) {
      auto& slide = out.slides[i];
      for (Shape& s : slide.shapes) fill_text(s, static_cast<int>(i));
      const NodeId group = out.reserve_id(NodeId{out.next_id});
      const NodeId a = out.reserve_id(NodeId{out.next_id});
      const NodeId b = out.reserve_id(NodeId{out.next_id});
      std::vector<Shape> children = {picture_shape(a, media), picture_shape(b, media)};
      Shape g = Shape::group(std::move(children));
      g.id = group;
      slide.shapes.push_back(std::move(g));
      slide.shapes.push_back(table_shape(out.reserve_id(NodeId{out.next_id})));
      for (const Shape& s : slide.shapes) {
        model_prisk::anim::Animation anim;
        anim.id = out.reserve_id(NodeId{out.next_id});
        anim.shape = s.id;
        anim.duration_ms = 500;
        slide.animations.push_back(anim);
      }
    }
    return out;
  }();
  return p;
}

const std::string& text() {
  static const std::string t = json::to_text(deck());
  return t;
}

void set_rate(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text().size()));
  state.counters["MB"] = static_cast<double>(text().size()) / 1e6;
}

void BM_DocumentWrite(benchmark::State& state) {
  for (auto _ : state) {
    std::string out = json::to_text(deck());
    benchmark::DoNotOptimize(out);
  }
  set_rate(state);
}
BENCHMARK(BM_DocumentWrite)->Unit(benchmark::kMillisecond);

void BM_NlohmannDump(benchmark::State& state) {
  const auto doc = nlohmann::json::parse(text());
  for (auto _ : state) {
    std::string out = doc.dump();
    benchmark::DoNotOptimize(out);
  }
  set_rate(state);
}
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMillisecond);

void BM_DocumentReadText(benchmark::State& state) {
  for (auto _ : state) {
    auto p = json::from_text<Presentation>(text());
    if (!p) state.SkipWithError(p.error().text().c_str());
    benchmark::DoNotOptimize(p);
  }
  set_rate(state);
}
BENCHMARK(BM_DocumentReadText)->Unit(benchmark::kMillisecond);

// The "load" request's path: the document is held as a value first, then read from it.
void BM_DocumentReadHeldValue(benchmark::State& state) {
  const auto held = json::parse(text());
  for (auto _ : state) {
    auto p = json::from_value<Presentation>(*held);
    if (!p) state.SkipWithError(p.error().text().c_str());
    benchmark::DoNotOptimize(p);
  }
  set_rate(state);
}
BENCHMARK(BM_DocumentReadHeldValue)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
  for (auto _ : state) {
    auto v = nlohmann::json::parse(text());
    benchmark::DoNotOptimize(v);
  }
  set_rate(state);
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
