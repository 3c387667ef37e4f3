// Start of the editor to its first painted slide, in real windows (run it under a display, as
// scripts/bench does): the assembled shell over its own page, from the shell's construction to the
// moment the slide canvas of "main" holds a drawn slide and the title names the document. Two
// rows in one run: the empty page (a new presentation), and a generated 28-slide 4:3 deck. Each
// iteration is a fresh shell with a fresh web process.
//
// Before them, the memory the whole program holds once the window has settled (the shell and
// engine, the web process, the network process; see process_memory.hpp), three rows: the same
// shell and web view showing the bench's own empty page (the baseline of the run), the editor with
// a new presentation, and the editor with a generated 200-slide deck open. Goals: the new
// presentation within 1.3 times the empty page, and what the deck adds to the new presentation
// within 3 times the deck's file. The figure judged is the proportional one (PSS): the resident
// sum counts the web engine's libraries once in each of the three processes.
#include <benchmark/benchmark.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brief.hpp"
#include "fmt_pptx/write/write_pptx.hpp"
#include "generated_deck.hpp"
#include "page_driver.hpp"
#include "prisk_desktop/shell.hpp"
#include "prisk_shell/app_context.hpp"
#include "process_memory.hpp"

namespace app_prisk_lib {
const AssetTable& real_page_assets();
const AssetTable& empty_page_assets();
}  // namespace app_prisk_lib

namespace {

using namespace std::chrono_literals;

std::unique_ptr<app_prisk_lib::AppContext> context;
std::unique_ptr<app_prisk_lib::AppContext> empty_context;  // the same shell over the empty page
std::filesystem::path scratch;
std::filesystem::path deck28;
std::filesystem::path deck200;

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

// What the whole program holds once a window has settled: three seconds after it was shown (the
// slide list's thumbnails in view drawn, the canvases made ahead that nothing took let go), the
// median of five samples a fifth of a second apart.
bench_memory::Tree settled() {
  gui_test::run_for(3s);
  std::vector<bench_memory::Tree> samples;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) gui_test::run_for(200ms);
    samples.push_back(bench_memory::tree_memory());
  }
  std::ranges::sort(samples, {}, &bench_memory::Tree::proportional);
  return samples[2];
}

// The pixels of the page's canvases in the document, in bytes (four a pixel).
double canvas_bytes(webapp::Window* main) {
  const std::string answer = gui_test::run_script(
      main->view(), "return [...document.querySelectorAll('canvas')].reduce((n, c) => n + c.width * c.height * 4, 0)");
  return std::atof(answer.c_str());
}

constexpr double MB = 1e6;

struct Settled {
  bench_memory::Tree tree;
  double canvas = 0;                       // bytes of the canvases in the page's document
  double web = 0, shell = 0, network = 0;  // proportional bytes of each process
};

// The figures of each row, kept for the rows after it.
std::optional<Settled> empty_page, new_presentation;

// A row: each iteration a fresh shell brought up by `show` and measured once settled; the row
// reports the iteration of the median whole-program figure. None when a window was not shown.
std::optional<Settled> measure(benchmark::State& state, const std::function<Started()>& show) {
  std::vector<Settled> runs;
  for (auto _ : state) {
    Started s = show();
    if (!s.main) {
      state.SkipWithError("the window was not shown within 60 s");
      stop(s);
      return std::nullopt;
    }
    Settled m{settled()};
    m.canvas = canvas_bytes(s.main);
    for (const auto& p : m.tree.processes) {
      if (p.pid == getpid()) m.shell += p.proportional;
      else if (p.name.starts_with("WebKitWebPro")) m.web += p.proportional;
      else if (p.name.starts_with("WebKitNetwor")) m.network += p.proportional;
    }
    runs.push_back(std::move(m));
    stop(s);
  }
  if (runs.empty()) return std::nullopt;
  std::ranges::sort(runs, {}, [](const Settled& m) { return m.tree.proportional; });
  Settled median = runs[runs.size() / 2];
  state.counters["tree_pss_MB"] = median.tree.proportional / MB;
  state.counters["tree_rss_MB"] = median.tree.resident / MB;
  state.counters["tree_anon_MB"] = median.tree.anonymous / MB;
  state.counters["shell_pss_MB"] = median.shell / MB;
  state.counters["web_pss_MB"] = median.web / MB;
  state.counters["network_pss_MB"] = median.network / MB;
  state.counters["canvas_MB"] = median.canvas / MB;
  return median;
}

// "what: 320.1 MB / 180.7 MB = 1.77 (goal <= 1.3); shell 70.2, web 230.1, anonymous 250.3 MB in
// all". A figure past its goal fails the row, except in a brief run, which judges no figure.
void judge(benchmark::State& state, const char* what, const Settled& m, double over, double under, double goal) {
  char text[280];
  std::snprintf(text, sizeof text,
                "%s: %.1f MB / %.1f MB = %.2f (goal <= %.1f); shell %.1f, web %.1f, anonymous %.1f MB in all", what,
                over / MB, under / MB, over / under, goal, m.shell / MB, m.web / MB, m.tree.anonymous / MB);
  if (bench_brief::on()) state.SetLabel(std::string("(brief run, not judged) ") + text);
  else if (over <= goal * under) state.SetLabel(text);
  else state.SkipWithError((std::string("goal missed: ") + text).c_str());
}

// The same shell and web view over the empty page, once the page has loaded.
Started start_empty_page() {
  Started s;
  app_prisk_lib::ShellSettings settings;
  settings.exit = [](int) {};
  s.shell = std::make_unique<app_prisk_lib::Shell>(*empty_context, std::move(settings));
  s.shell->open_configured_windows();
  s.shell->setup(scratch);
  webapp::Window* main = nullptr;
  const bool up = gui_test::run_until(
      [&] {
        main = s.shell->app().window("main");
        return main && gui_test::run_script(main->view(), "return document.readyState") == "\"complete\"";
      },
      60s);
  if (up) s.main = main;
  return s;
}

void BM_MemoryOfEmptyPage(benchmark::State& state) { empty_page = measure(state, start_empty_page); }

void BM_MemoryOfNewPresentation(benchmark::State& state) {
  new_presentation = measure(state, [] { return start({}, "Untitled – Velkora Prisk"); });
  if (new_presentation && empty_page) {
    state.counters["over_empty_page"] = new_presentation->tree.proportional / empty_page->tree.proportional;
    state.counters["anon_over_empty_page"] = new_presentation->tree.anonymous / empty_page->tree.anonymous;
    judge(state, "new presentation / empty page", *new_presentation, new_presentation->tree.proportional,
          empty_page->tree.proportional, 1.3);
  }
}

void BM_MemoryOf200SlideDeck(benchmark::State& state) {
  const double file = static_cast<double>(std::filesystem::file_size(deck200));
  const auto deck = measure(state, [] { return start({deck200}, "deck200.pptx – Velkora Prisk", 4.0 / 3.0); });
  state.counters["file_MB"] = file / MB;
  if (deck && new_presentation) {
    const double added = deck->tree.proportional - new_presentation->tree.proportional;
    state.counters["added_MB"] = added / MB;
    state.counters["added_over_file"] = added / file;
    state.counters["anon_added_MB"] = (deck->tree.anonymous - new_presentation->tree.anonymous) / MB;
    judge(state, "added by the deck / its file", *deck, added, file, 3);
  }
}

// In the order of registration: each row compares with the rows before it.
BENCHMARK(BM_MemoryOfEmptyPage)->Iterations(bench_brief::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryOfNewPresentation)->Iterations(bench_brief::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryOf200SlideDeck)->Iterations(bench_brief::iterations(3))->Unit(benchmark::kMillisecond);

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

// The decks: the benchmarks' generated deck at 4:3 (title and body text, connected shapes, a group
// of pictures, a table and animations on every slide), written by the engine's writer.
bool make_deck(std::size_t slides, const std::filesystem::path& out) {
  auto written = fmt_pptx::write::write_with_context(bench_deck::generated(slides, {9144000, 6858000}), {});
  if (!written) {
    std::fprintf(stderr, "first_slide_bench: could not write the deck\n");
    return false;
  }
  std::ofstream(out, std::ios::binary).write(written->data(), static_cast<std::streamsize>(written->size()));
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
  auto empty = app_prisk_lib::build_app_context(app_prisk_lib::empty_page_assets());
  if (!empty) {
    std::fprintf(stderr, "first_slide_bench: %s\n", empty.error().c_str());
    return 1;
  }
  empty_context = std::make_unique<app_prisk_lib::AppContext>(std::move(*empty));
  char tmpl[] = "/tmp/prisk-first-slide-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  scratch = tmpl;
  deck28 = scratch / "deck28.pptx";
  deck200 = scratch / "deck200.pptx";
  const int status = make_deck(28, deck28) && make_deck(200, deck200) ? bench_brief::run() : 1;
  benchmark::Shutdown();
  context.reset();
  empty_context.reset();
  std::filesystem::remove_all(scratch);
  return status;
}
