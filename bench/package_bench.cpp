// Opening a package and writing it again, beside libzip alone doing the same archive work in the
// same run: inflate every entry of the archive, then deflate every entry at level 6 into a new one.
// The package layer adds names, content types and relationships on top; its time should stay
// within about 1.2 times that floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "brief.hpp"
#include "fmt_ooxml/package.hpp"
#include "libzip_floor.hpp"

namespace {

using fmt_ooxml::package::Package;

// 200 slide-like XML parts with their relationships and a few MiB of incompressible media.
const std::string& generated_package() {
  static const std::string bytes = [] {
    Package p = Package::create();
    auto& rels = p.package_relationships_mut();
    rels.add_with_mode(std::string(fmt_ooxml::package::kOfficeDocumentType), "ppt/presentation.xml",
                       fmt_ooxml::relationships::TargetMode::Internal);
    std::mt19937 rng(42);
    for (int i = 1; i <= 200; ++i) {
      std::string xml =
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<p:sld xmlns:p=\"p\"><p:cSld><p:spTree>";
      for (int s = 0; s < 40; ++s)
        xml += "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(s + 2) + "\" name=\"Shape " + std::to_string(s) +
               "\"/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + std::to_string(rng() % 9000000) + "\" y=\"" +
               std::to_string(rng() % 6000000) + "\"/></a:xfrm></p:spPr><p:txBody><a:p><a:r><a:t>Text " +
               std::to_string(rng()) + "</a:t></a:r></a:p></p:txBody></p:sp>";
      xml += "</p:spTree></p:cSld></p:sld>";
      std::string name = "/ppt/slides/slide" + std::to_string(i) + ".xml";
      p.insert_part(*fmt_ooxml::part_name::PartName::create(name),
                    "application/vnd.openxmlformats-officedocument.presentationml.slide+xml", std::move(xml));
      fmt_ooxml::relationships::Relationships slide_rels;
      slide_rels.add_with_mode("t/layout", "../slideLayouts/slideLayout1.xml",
                               fmt_ooxml::relationships::TargetMode::Internal);
      slide_rels.add_with_mode("t/image", "../media/image" + std::to_string(i % 4 + 1) + ".png",
                               fmt_ooxml::relationships::TargetMode::Internal);
      p.set_relationships(*fmt_ooxml::part_name::PartName::create(name), std::move(slide_rels));
    }
    for (int m = 1; m <= 4; ++m) {
      std::string media(1u << 20, '\0');
      for (char& c : media) c = static_cast<char>(rng());
      p.insert_part(*fmt_ooxml::part_name::PartName::create("/ppt/media/image" + std::to_string(m) + ".png"),
                    "image/png", std::move(media));
    }
    auto written = p.write();
    if (!written) std::abort();
    return *written;
  }();
  return bytes;
}

void BM_PackageOpenWrite(benchmark::State& state) {
  const std::string& bytes = generated_package();
  for (auto _ : state) {
    auto p = Package::open(bytes);
    if (!p) std::abort();
    auto out = p->write();
    if (!out) std::abort();
    benchmark::DoNotOptimize(out->data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The floor: the same entries inflated and deflated by libzip with nothing on top.
void BM_LibzipFloor(benchmark::State& state) {
  const std::string& bytes = generated_package();
  for (auto _ : state) {
    const std::string result = libzip_round_trip(bytes);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_LibzipFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackageOpenWrite)->Unit(benchmark::kMillisecond);

}  // namespace

PRISK_BENCH_MAIN();
