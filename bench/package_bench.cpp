// Opening a package and writing it again, beside libzip alone doing the same archive work in the
// same run: inflate every entry of the archive, then deflate every entry at level 6 into a new one.
// The package layer adds names, content types and relationships on top; its time should stay
// within about 1.2 times that floor.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fmt_ooxml/package.hpp"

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
      std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<p:sld xmlns:p=\"p\"><p:cSld><p:spTree>";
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
      slide_rels.add_with_mode("t/layout", "../slideLayouts/slideLayout1.xml", fmt_ooxml::relationships::TargetMode::Internal);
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
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    zip_t* in = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!in) std::abort();
    zip_int64_t n = zip_get_num_entries(in, 0);
    std::vector<std::pair<std::string, std::string>> entries;
    for (zip_int64_t i = 0; i < n; ++i) {
      zip_stat_t st;
      zip_stat_index(in, static_cast<zip_uint64_t>(i), 0, &st);
      std::string data(st.size, '\0');
      zip_file_t* f = zip_fopen_index(in, static_cast<zip_uint64_t>(i), 0);
      if (!f || zip_fread(f, data.data(), data.size()) != static_cast<zip_int64_t>(data.size())) std::abort();
      zip_fclose(f);
      entries.emplace_back(zip_get_name(in, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW), std::move(data));
    }
    zip_discard(in);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &ze);
    zip_source_keep(out);
    for (const auto& [name, data] : entries) {
      zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
      zip_int64_t idx = zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8);
      zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(za) != 0) std::abort();
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    std::string result(static_cast<std::size_t>(zip_source_tell(out)), '\0');
    zip_source_seek(out, 0, SEEK_SET);
    zip_source_read(out, result.data(), result.size());
    zip_source_close(out);
    zip_source_free(out);
    benchmark::DoNotOptimize(result.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_LibzipFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackageOpenWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
