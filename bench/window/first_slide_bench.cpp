// Start of the editor to its first painted slide, in real windows (run it under a display, as
// scripts/bench does): the assembled shell over its own page, from the shell's construction to the
// moment the slide canvas of "main" holds a drawn slide and the title names the document. Two
// rows in one run: the empty page (a new presentation), and a 28-slide deck made from a corpus
// deck. Each iteration is a fresh shell with a fresh web process.
#include <benchmark/benchmark.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "page_driver.hpp"
#include "prisk_desktop/shell.hpp"
#include "prisk_shell/app_context.hpp"

namespace app_prisk_lib {
const AssetTable& real_page_assets();
}

namespace {

using namespace std::chrono_literals;

std::unique_ptr<app_prisk_lib::AppContext> context;
std::filesystem::path scratch;
std::filesystem::path deck28;

struct Started {
  std::unique_ptr<app_prisk_lib::Shell> shell;
  webapp::Window* main = nullptr;
};

std::string title_of(webapp::Window* w) {
  const char* t = gtk_window_get_title(w->gtk_window());
  return t ? t : "";
}

// A shell started with `launch` (or nothing), once the slide of "main" is drawn under `title` (at
// the size `canvas`, "WxH", when one is given: the new presentation's slide may be drawn first).
Started start(const std::vector<std::filesystem::path>& launch, const std::string& title,
              const std::string& canvas = {}) {
  Started s;
  app_prisk_lib::ShellSettings settings;
  settings.exit = [](int) {};
  s.shell = std::make_unique<app_prisk_lib::Shell>(*context, std::move(settings));
  if (!launch.empty()) s.shell->offer(launch);
  s.shell->open_configured_windows();
  s.shell->setup(scratch);
  const bool up = gui_test::run_until(
      [&] {
        s.main = s.shell->app().window("main");
        if (!s.main || title_of(s.main) != title) return false;
        const std::string drawn = gui_test::drawn_slide_now(s.main->view());
        return canvas.empty() ? !drawn.empty() && std::isdigit(static_cast<unsigned char>(drawn[0])) : drawn == canvas;
      },
      60s);
  if (!up) s.main = nullptr;
  return s;
}

void stop(Started& s) {
  s.shell.reset();
  gui_test::run_for(100ms);
}

void run(benchmark::State& state, const std::vector<std::filesystem::path>& launch, const std::string& title,
         const std::string& canvas = {}) {
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    Started s = start(launch, title, canvas);
    const auto end = std::chrono::steady_clock::now();
    if (!s.main) {
      state.SkipWithError("the slide was not drawn within 60 s");
      stop(s);
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    stop(s);
  }
}

void BM_StartToEmptyPage(benchmark::State& state) { run(state, {}, "Untitled – Velkora Prisk"); }
// The deck is 4:3, the new presentation 16:9: at the window's size its slide is 900 × 675.
void BM_StartToFirstSlideOf28(benchmark::State& state) {
  run(state, {deck28}, "deck28.pptx – Velkora Prisk", "900x675");
}

BENCHMARK(BM_StartToEmptyPage)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstSlideOf28)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// The 28-slide deck: a corpus deck opened in the page, its slides duplicated through the engine
// until there are 28, saved by the engine and written out.
bool make_deck28(const std::filesystem::path& source) {
  const std::filesystem::path copy = scratch / "source.pptx";
  std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
  Started s = start({copy}, "source.pptx – Velkora Prisk", "900x675");
  if (!s.main) return false;
  const std::string bytes = gui_test::run_script(s.main->view(), R"(
    const send = async (request) => JSON.parse(await __velkora.invoke('dispatch', { request: JSON.stringify(request) }));
    for (let i = 0; ; ++i) {
      const slides = (await send({ type: 'getPresentation' })).ok.presentation.slides;
      if (slides.length >= 28) break;
      await send({ type: 'apply', command: { type: 'duplicateSlide', id: slides[i % slides.length].id } });
    }
    return (await send({ type: 'savePptx' })).ok.bytesBase64;
  )");
  stop(s);
  if (bytes.size() < 3 || bytes.front() != '"') {
    std::fprintf(stderr, "first_slide_bench: could not make the deck: %s\n", bytes.substr(0, 300).c_str());
    return false;
  }
  gsize size = 0;
  guchar* raw = g_base64_decode(bytes.substr(1, bytes.size() - 2).c_str(), &size);
  std::ofstream(deck28, std::ios::binary).write(reinterpret_cast<const char*>(raw), static_cast<std::streamsize>(size));
  g_free(raw);
  return size > 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "first_slide_bench: no display (run it under components/webapp/tests/run-with-display)\n");
    return 1;
  }
  auto built = app_prisk_lib::build_app_context(app_prisk_lib::real_page_assets());
  if (!built) {
    std::fprintf(stderr, "first_slide_bench: %s\n", built.error().c_str());
    return 1;
  }
  context = std::make_unique<app_prisk_lib::AppContext>(std::move(*built));
  char tmpl[] = "/tmp/prisk-first-slide-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  scratch = tmpl;
  deck28 = scratch / "deck28.pptx";
  const int status = make_deck28(std::filesystem::path(PRISK_CORPUS) / "pptx" / "shp-picture.pptx")
                         ? (benchmark::RunSpecifiedBenchmarks(), 0)
                         : 1;
  benchmark::Shutdown();
  context.reset();
  std::filesystem::remove_all(scratch);
  return status;
}
