// What the user sees: the slide the window draws for a corpus deck (pictures, a table, a chart),
// compared with the browser page test's picture of the same slide at the same size
// (apps/prisk/web/test/screenshots), drawn there from the engine's reading of the deck
// (apps/prisk/web/test/fixtures/decks/corpus-*.json).
// PRISK_UPDATE_FIXTURES=1 rewrites those decks from what the engine reads now (the test notes when
// they are behind); then rerun the page tests with PRISK_UPDATE_SCREENSHOTS=1 and look at each
// picture before committing it.
#include <cairo.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

const std::filesystem::path web = std::filesystem::path(PRISK_SOURCE_DIR) / "apps/prisk/web";

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // row by row
};

Pixels pixels_of(cairo_surface_t* surface, int x, int y, int width, int height) {
  Pixels out{width, height, {}};
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(image);
  cairo_set_source_surface(cr, surface, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      out.argb.push_back(*reinterpret_cast<const std::uint32_t*>(data + row * stride + col * 4));
  cairo_surface_destroy(image);
  return out;
}

void write_png(const Pixels& p, const std::filesystem::path& to) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int row = 0; row < p.height; ++row)
    std::memcpy(data + row * stride, p.argb.data() + static_cast<std::size_t>(row) * p.width, p.width * 4);
  cairo_surface_mark_dirty(image);
  cairo_surface_write_to_png(image, to.c_str());
  cairo_surface_destroy(image);
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > tolerance)
      return false;
  return true;
}

// Of the pixels either picture draws on (those not of the background, the first pixel of `b`), the
// share on which the two differ by more than the tolerance in some channel.
double differing(const Pixels& a, const Pixels& b, int tolerance) {
  const std::uint32_t background = b.argb.front();
  std::size_t ink = 0, count = 0;
  for (std::size_t i = 0; i < a.argb.size(); ++i) {
    if (near(a.argb[i], background, tolerance) && near(b.argb[i], background, tolerance)) continue;
    ++ink;
    count += near(a.argb[i], b.argb[i], tolerance) ? 0 : 1;
  }
  return ink == 0 ? 0 : static_cast<double>(count) / static_cast<double>(ink);
}

// Antialiased text and edges differ between two engines by a few levels on some of their pixels;
// a slide left undrawn, blank or laid out otherwise differs on most of what it should show.
constexpr int kTolerance = 48;
constexpr double kMostDiffering = 0.08;

TEST_F(RealPage, TheDrawnSlideIsWhatTheBrowserDraws) {
  const char* const decks[] = {"shp-picture", "tbl-cell", "cht-charts"};
  const bool update = std::getenv("PRISK_UPDATE_FIXTURES") != nullptr;
  for (const char* deck : decks) {
    SCOPED_TRACE(deck);
    TearDown();
    SetUp();
    webapp::Window* main = start({corpus_deck(std::string(deck) + ".pptx")});
    ASSERT_TRUE(main);
    ASSERT_TRUE(title_becomes(main, std::string(deck) + ".pptx – Velkora Prisk")) << title(main);
    // Every deck is 4:3: with a canvas area 707 pixels high (675 and the padding), the window
    // draws them at 900 × 675.
    // A deck saved in the slide sorter opens there: the slide is compared in the normal view.
    if (gui_test::run_until(
            [&] {
              return run_script(main->view(), "return document.querySelector('[data-testid=slide-sorter]') !== null") ==
                     "true";
            },
            1s)) {
      open_tab(main, "View");
      ASSERT_TRUE(press(main, "Normal"));
      open_tab(main, "Home");
    }
    ASSERT_TRUE(slide_is_drawn(main));
    const int area = std::atoi(
        run_script(main->view(), "return Math.round(document.querySelector('[data-testid=canvas-area]').clientHeight)")
            .c_str());
    int outer_width = 0, outer_height = 0;
    gtk_window_get_size(main->gtk_window(), &outer_width, &outer_height);
    gtk_window_resize(main->gtk_window(), std::max(outer_width, 1200), outer_height + 707 - area);
    ASSERT_EQ(drawn_slide(main, "900x675"), "900x675");
    // The page keeps the slide on whole pixels whatever the canvas area's width: the comparison
    // waits for that, since the window may still be settling from the resize.
    ASSERT_TRUE(gui_test::run_until(
        [&] {
          return run_script(
                     main->view(),
                     "const r = document.querySelector('[data-testid=slide-view] canvas')?.getBoundingClientRect();"
                     " return r !== undefined && r.x % 1 === 0 && r.y % 1 === 0") == "true";
        },
        10s));

    // The browser drew the deck as the engine reads it: the same presentation.
    const std::filesystem::path fixture = web / "test/fixtures/decks" / ("corpus-" + std::string(deck) + ".json");
    const std::string get =
        "const reply = JSON.parse(await __velkora.invoke('dispatch',"
        " {request: JSON.stringify({type: 'getPresentation'})}));"
        " const text = JSON.stringify(reply.ok.presentation);";
    if (update) {
      // The text as UTF-8 bytes, in Base64 for the way out.
      const std::string encoded =
          run_script(main->view(), get +
                                       " const bytes = new TextEncoder().encode(text); let binary = '';"
                                       " for (let i = 0; i < bytes.length; i += 8192)"
                                       "   binary += String.fromCharCode(...bytes.subarray(i, i + 8192));"
                                       " return btoa(binary)");
      ASSERT_TRUE(encoded.size() > 2 && encoded.front() == '"') << encoded.substr(0, 200);
      gsize size = 0;
      guchar* bytes = g_base64_decode(encoded.substr(1, encoded.size() - 2).c_str(), &size);
      std::ofstream(fixture, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
      g_free(bytes);
    }
    const std::string fixture_text = read(fixture);
    ASSERT_FALSE(fixture_text.empty()) << fixture << ": rerun with PRISK_UPDATE_FIXTURES=1";
    // A reading that changed what the slide shows fails the comparison below; one that did not
    // leaves the browser's deck behind without harm, and is only noted.
    if (run_script(main->view(), get + " return text === JSON.stringify(" + fixture_text + ")") != "true") {
      std::cerr << "note: the engine reads " << deck << ".pptx otherwise than " << fixture
                << " now: rerun with PRISK_UPDATE_FIXTURES=1\n";
    }

    // The slide's canvas in the window, and the browser's picture at the same size.
    const std::string box =
        run_script(main->view(),
                   "const r = document.querySelector('[data-testid=slide-view] canvas')"
                   ".getBoundingClientRect(); return [r.x, r.y, r.width, r.height, devicePixelRatio]");
    int x = 0, y = 0, width = 0, height = 0;
    double ratio = 0;
    ASSERT_EQ(std::sscanf(box.c_str(), "[%d,%d,%d,%d,%lf]", &x, &y, &width, &height, &ratio), 5) << box;
    ASSERT_EQ(ratio, 1.0);
    const std::filesystem::path picture = web / "test/screenshots" / ("corpus-" + std::string(deck) + "-1.png");
    cairo_surface_t* browser = cairo_image_surface_create_from_png(picture.c_str());
    if (cairo_surface_status(browser) != CAIRO_STATUS_SUCCESS) {
      ADD_FAILURE() << "no picture " << picture << " (the page tests write it)";
      cairo_surface_destroy(browser);
      continue;
    }
    const int want_w = cairo_image_surface_get_width(browser), want_h = cairo_image_surface_get_height(browser);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(want_w, want_h))
        << "the window draws the slide at " << width << "x" << height;
    const Pixels wanted = pixels_of(browser, 0, 0, want_w, want_h);
    cairo_surface_destroy(browser);
    // What the window shows, once the web engine has painted the slide's canvas: a snapshot can lag
    // behind the canvas for a moment, so it is taken again until it matches or 10 s have passed.
    Pixels seen;
    const auto until = std::chrono::steady_clock::now() + 10s;
    do {
      gui_test::run_for(300ms);
      cairo_surface_t* shot = gui_test::snapshot(main->view());
      ASSERT_NE(shot, nullptr);
      seen = pixels_of(shot, x, y, want_w, want_h);
      cairo_surface_destroy(shot);
    } while (differing(seen, wanted, kTolerance) > kMostDiffering && std::chrono::steady_clock::now() < until);
    const std::filesystem::path seen_file =
        std::filesystem::temp_directory_path() / ("prisk-" + std::string(deck) + "-window.png");
    write_png(seen, seen_file);

    // A blank slide would differ from the picture; the window's slide may differ only a little.
    const Pixels blank{want_w, want_h, std::vector<std::uint32_t>(wanted.argb.size(), wanted.argb.front())};
    EXPECT_GT(differing(blank, wanted, kTolerance), 0.9);
    EXPECT_LE(differing(seen, wanted, kTolerance), kMostDiffering) << "the window drew " << seen_file;
  }
}

}  // namespace
