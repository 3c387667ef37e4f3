// Reading and writing a large generated document through the JSON layer, beside nlohmann-json
// parsing and dumping the same text in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace {

struct Run {
  std::string text;
  std::uint32_t size = 0;
  bool bold = false;
  std::optional<std::string> link;
  bool operator==(const Run&) const = default;
};
struct Paragraph {
  std::vector<Run> runs;
  std::int64_t indent = 0;
  double spacing = 0;
  bool operator==(const Paragraph&) const = default;
};
struct Shape {
  std::uint64_t id = 0;
  std::string name;
  std::int64_t x = 0, y = 0, w = 0, h = 0;
  double rotation = 0;
  std::vector<Paragraph> paragraphs;
  bool operator==(const Shape&) const = default;
};
struct Deck {
  std::vector<Shape> shapes;
  bool operator==(const Deck&) const = default;
};

}  // namespace

template <>
struct json::Record<Run> {
  static constexpr std::string_view name = "Run";
  static constexpr auto members =
      std::tuple{json::required("text", &Run::text), json::defaulted("size", &Run::size, json::omit_if_zero),
                 json::defaulted("bold", &Run::bold, json::omit_if_false), json::optional("link", &Run::link)};
};
JSON_CODEC(Run);
template <>
struct json::Record<Paragraph> {
  static constexpr std::string_view name = "Paragraph";
  static constexpr auto members = std::tuple{json::required("runs", &Paragraph::runs),
                                             json::defaulted("indent", &Paragraph::indent, json::omit_if_zero),
                                             json::defaulted("spacing", &Paragraph::spacing, json::omit_if_zero)};
};
JSON_CODEC(Paragraph);
template <>
struct json::Record<Shape> {
  static constexpr std::string_view name = "Shape";
  static constexpr auto members = std::tuple{json::required("id", &Shape::id),
                                             json::required("name", &Shape::name),
                                             json::required("x", &Shape::x),
                                             json::required("y", &Shape::y),
                                             json::required("w", &Shape::w),
                                             json::required("h", &Shape::h),
                                             json::defaulted("rotation", &Shape::rotation, json::omit_if_zero),
                                             json::defaulted("paragraphs", &Shape::paragraphs, json::omit_if_empty)};
};
JSON_CODEC(Shape);
template <>
struct json::Record<Deck> {
  static constexpr std::string_view name = "Deck";
  static constexpr auto members = std::tuple{json::required("shapes", &Deck::shapes)};
};
JSON_CODEC(Deck);
JSON_CODEC_DEFINE(Run)
JSON_CODEC_DEFINE(Paragraph)
JSON_CODEC_DEFINE(Shape)
JSON_CODEC_DEFINE(Deck)

namespace {

const Deck& deck() {
  static const Deck d = [] {
    Deck out;
    std::uint64_t seed = 42;
    auto next = [&] {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      return seed >> 33;
    };
    for (int s = 0; s < 6000; ++s) {
      Shape sh;
      sh.id = static_cast<std::uint64_t>(s + 1);
      sh.name = "Text Box " + std::to_string(s);
      sh.x = static_cast<std::int64_t>(next() % 12192000);
      sh.y = static_cast<std::int64_t>(next() % 6858000);
      sh.w = 914400;
      sh.h = -457200;
      sh.rotation = static_cast<double>(next() % 36000) / 100.0;
      for (int p = 0; p < 3; ++p) {
        Paragraph para;
        para.indent = p * 228600;
        para.spacing = 1.15;
        for (int r = 0; r < 3; ++r) {
          Run run;
          run.text = "Lorem ipsum \"dolor\" sit amet, consectetur \xC3\xA9 adipiscing " + std::to_string(next() % 1000);
          run.size = 1800 + static_cast<std::uint32_t>(r) * 200;
          run.bold = (r == 1);
          if (r == 2) run.link = "https://example.com/" + std::to_string(next() % 100);
          para.runs.push_back(std::move(run));
        }
        sh.paragraphs.push_back(std::move(para));
      }
      out.shapes.push_back(std::move(sh));
    }
    return out;
  }();
  return d;
}

const std::string& text() {
  static const std::string t = json::to_text(deck());
  return t;
}

void set_rate(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text().size()));
  state.counters["MB"] = static_cast<double>(text().size()) / 1e6;
}

void BM_LayerReadTyped(benchmark::State& state) {
  for (auto _ : state) {
    auto d = json::from_text<Deck>(text());
    benchmark::DoNotOptimize(d);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerReadTyped)->Unit(benchmark::kMillisecond);

void BM_LayerParseValue(benchmark::State& state) {
  for (auto _ : state) {
    auto v = json::parse(text());
    benchmark::DoNotOptimize(v);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerParseValue)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
  for (auto _ : state) {
    auto v = nlohmann::json::parse(text());
    benchmark::DoNotOptimize(v);
  }
  set_rate(state);
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

void BM_LayerWriteTyped(benchmark::State& state) {
  for (auto _ : state) {
    std::string out = json::to_text(deck());
    benchmark::DoNotOptimize(out);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerWriteTyped)->Unit(benchmark::kMillisecond);

void BM_NlohmannDump(benchmark::State& state) {
  const auto doc = nlohmann::json::parse(text());
  for (auto _ : state) {
    std::string out = doc.dump();
    benchmark::DoNotOptimize(out);
  }
  set_rate(state);
}
BENCHMARK(BM_NlohmannDump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
