// Start of the editor to its first painted slide, in real windows (run it under a display, as
// scripts/bench does): the assembled shell over its own page, from the shell's construction to the
// moment the slide canvas of "main" holds a drawn slide and the title names the document. Two
// rows in one run: the empty page (a new presentation), and a generated 28-slide 4:3 deck. Each
// iteration is a fresh shell with a fresh web process.
#include <benchmark/benchmark.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "brief.hpp"
#include "fmt_pptx/write/write_pptx.hpp"
#include "generated_deck.hpp"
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

// The width over the height of a drawn canvas the page reports as "WxH"; none for anything else
// (no canvas yet, a blank one).
std::optional<double> aspect_of(const std::string& drawn) {
  unsigned width = 0, height = 0;
  if (drawn.empty() || !std::isdigit(static_cast<unsigned char>(drawn[0])) ||
      std::sscanf(drawn.c_str(), "%ux%u", &width, &height) != 2 || height == 0)
    return std::nullopt;
  return static_cast<double>(width) / height;
}

// A shell started with `launch` (or nothing), once the slide of "main" is drawn under `title`, at
// the width-to-height ratio `aspect` when one is given (the new presentation's 16:9 slide may be
// drawn first). The page draws the slide at whatever size its stage has, so only the ratio is
// known ahead: within a pixel's rounding of the canvas.
Started start(const std::vector<std::filesystem::path>& launch, const std::string& title,
              std::optional<double> aspect = {}) {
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
        const auto drawn = aspect_of(gui_test::drawn_slide_now(s.main->view()));
        return drawn && (!aspect || std::abs(*drawn - *aspect) < 0.01);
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
         std::optional<double> aspect = {}) {
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    Started s = start(launch, title, aspect);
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
// The deck is 4:3, the new presentation 16:9: the deck's slide is the one drawn at 4:3.
void BM_StartToFirstSlideOf28(benchmark::State& state) {
  run(state, {deck28}, "deck28.pptx – Velkora Prisk", 4.0 / 3.0);
}

BENCHMARK(BM_StartToEmptyPage)->UseManualTime()->Iterations(bench_brief::iterations(8))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstSlideOf28)
    ->UseManualTime()
    ->Iterations(bench_brief::iterations(8))
    ->Unit(benchmark::kMillisecond);

// The 28-slide deck: the benchmarks' generated deck at 4:3 (title and body text, connected shapes,
// a group of pictures, a table and animations on every slide), written by the engine's writer.
bool make_deck28() {
  auto written = fmt_pptx::write::write_with_context(bench_deck::generated(28, {9144000, 6858000}), {});
  if (!written) {
    std::fprintf(stderr, "first_slide_bench: could not write the deck\n");
    return false;
  }
  std::ofstream(deck28, std::ios::binary).write(written->data(), static_cast<std::streamsize>(written->size()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  argv = bench_brief::initialize(&argc, argv);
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
  const int status = make_deck28() ? bench_brief::run() : 1;
  benchmark::Shutdown();
  context.reset();
  std::filesystem::remove_all(scratch);
  return status;
}
