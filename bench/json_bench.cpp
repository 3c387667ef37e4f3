// The JSON layer reading and writing a generated presentation (json_deck.hpp: a theme, a
// master, eleven layouts, 500 slides with nested groups, tables and charts), beside its peers on
// the same text in the same run: RapidJSON's tree parse, the same parse followed by filling the
// same model types from the tree, and its writer; simdjson's tree parse (the
// limit); nlohmann-json.
// Two rows show what a typed read costs apart from the text: the reader walking the whole text
// without keeping anything, and a copy of the model that the read builds (allocation included).
// Two more rows read the same curves as plain records and as tagged choices.
#include <benchmark/benchmark.h>
#ifdef PRISK_BENCH_RAPIDJSON
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#endif
#include <simdjson.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "brief.hpp"
#include "core_model/geometry/path.hpp"
#include "json/json.hpp"
#include "json_deck.hpp"
#include "model_prisk/presentation/presentation.hpp"
#ifdef PRISK_BENCH_RAPIDJSON
#include "rapid_source.hpp"
#endif

namespace {

using json_deck::deck;
using model_prisk::presentation::Presentation;

const std::string& text() {
  static const std::string t = json::to_text(deck());
  return t;
}

void set_rate(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text().size()));
  state.counters["MB"] = static_cast<double>(text().size()) / 1e6;
}

// ---- reading ----

void BM_LayerReadTyped(benchmark::State& state) {
  for (auto _ : state) {
    auto p = json::from_text<Presentation>(text());
    if (!p) state.SkipWithError(p.error().text().c_str());
    benchmark::DoNotOptimize(p);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerReadTyped)->Unit(benchmark::kMillisecond);

// The text reader alone: every token checked, nothing kept.
void BM_LayerSkip(benchmark::State& state) {
  for (auto _ : state) {
    json::TextSource src(text());
    auto r = src.skip();
    if (!r) state.SkipWithError(r.error().text().c_str());
    benchmark::DoNotOptimize(r);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerSkip)->Unit(benchmark::kMillisecond);

// The model alone: a copy of the deck that a typed read builds, made and freed.
void BM_ModelCopy(benchmark::State& state) {
  const Presentation& d = deck();
  for (auto _ : state) {
    Presentation p = d;
    benchmark::DoNotOptimize(p);
  }
  set_rate(state);
}
BENCHMARK(BM_ModelCopy)->Unit(benchmark::kMillisecond);

void BM_LayerParseValue(benchmark::State& state) {
  for (auto _ : state) {
    auto v = json::parse(text());
    benchmark::DoNotOptimize(v);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerParseValue)->Unit(benchmark::kMillisecond);

// The "load" request's path: the document is held as a value first, then read from it.
void BM_LayerReadHeldValue(benchmark::State& state) {
  const auto held = json::parse(text());
  for (auto _ : state) {
    auto p = json::from_value<Presentation>(*held);
    if (!p) state.SkipWithError(p.error().text().c_str());
    benchmark::DoNotOptimize(p);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerReadHeldValue)->Unit(benchmark::kMillisecond);

#ifdef PRISK_BENCH_RAPIDJSON
void BM_RapidParse(benchmark::State& state) {
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse(text().data(), text().size());
    if (d.HasParseError()) state.SkipWithError("RapidJSON parse error");
    benchmark::DoNotOptimize(d);
  }
  set_rate(state);
}
BENCHMARK(BM_RapidParse)->Unit(benchmark::kMillisecond);

void BM_RapidParseFill(benchmark::State& state) {
  for (auto _ : state) {
    rapidjson::Document d;
    d.Parse(text().data(), text().size());
    bench_rapid::RapidSource src(d);
    auto p = json::Codec<Presentation>::read(src);
    if (!p) state.SkipWithError(p.error().text().c_str());
    benchmark::DoNotOptimize(p);
  }
  set_rate(state);
}
BENCHMARK(BM_RapidParseFill)->Unit(benchmark::kMillisecond);
#endif

void BM_SimdjsonParse(benchmark::State& state) {
  const simdjson::padded_string padded(text());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    auto doc = parser.parse(padded);
    if (doc.error()) state.SkipWithError("simdjson parse error");
    benchmark::DoNotOptimize(doc);
  }
  set_rate(state);
}
BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
  for (auto _ : state) {
    auto v = nlohmann::json::parse(text());
    benchmark::DoNotOptimize(v);
  }
  set_rate(state);
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

// ---- tagged choices beside plain records ----

// The same curves twice: as plain records, and as path commands (a choice tagged by its "kind"
// member, which the writer puts first). The two rows show what the tag costs a reader.
std::vector<core_model::geometry::CubicTo> curves() {
  std::vector<core_model::geometry::CubicTo> out;
  for (int i = 0; i < 20000; ++i) {
    const double f = i * 0.5;
    out.push_back({f, f + 1, f + 2.25, f + 3, f + 4.5, static_cast<double>(i % 97)});
  }
  return out;
}

const std::string& record_text() {
  static const std::string t = json::to_text(curves());
  return t;
}

const std::string& choice_text() {
  static const std::string t = [] {
    std::vector<core_model::geometry::PathCmd> cmds;
    for (const auto& c : curves()) cmds.emplace_back(c);
    return json::to_text(cmds);
  }();
  return t;
}

template <class T> void read_list(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto v = json::from_text<std::vector<T>>(text);
    if (!v) state.SkipWithError(v.error().text().c_str());
    benchmark::DoNotOptimize(v);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 20000);
}

void BM_LayerReadPlainRecords(benchmark::State& state) {
  read_list<core_model::geometry::CubicTo>(state, record_text());
}
BENCHMARK(BM_LayerReadPlainRecords)->Unit(benchmark::kMicrosecond);

void BM_LayerReadTaggedChoices(benchmark::State& state) {
  read_list<core_model::geometry::PathCmd>(state, choice_text());
}
BENCHMARK(BM_LayerReadTaggedChoices)->Unit(benchmark::kMicrosecond);

// ---- writing ----

void BM_LayerWriteTyped(benchmark::State& state) {
  for (auto _ : state) {
    std::string out = json::to_text(deck());
    benchmark::DoNotOptimize(out);
  }
  set_rate(state);
}
BENCHMARK(BM_LayerWriteTyped)->Unit(benchmark::kMillisecond);

#ifdef PRISK_BENCH_RAPIDJSON
void BM_RapidWrite(benchmark::State& state) {
  rapidjson::Document d;
  d.Parse(text().data(), text().size());
  for (auto _ : state) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    d.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
  }
  set_rate(state);
}
BENCHMARK(BM_RapidWrite)->Unit(benchmark::kMillisecond);
#endif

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

PRISK_BENCH_MAIN();
