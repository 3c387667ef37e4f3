// The editor stage in the editor's own window, with the real pointer: a click selects a shape, a
// drag moves it as one edit, and a press beside every shape clears the selection; at every window
// size the screen shows the slide's canvas as it was drawn, not resampled.
#include <gtk/gtk.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "page_driver.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class EditorStage : public gui_test::StagePage {
 protected:
  // The root position of the point `inset` pixels inside the top-left corner of an element.
  static std::optional<std::pair<int, int>> point_in(webapp::Window* w, const std::string& selector, int inset) {
    const std::string at =
        run_script(w->view(), "const r = document.querySelector('" + selector +
                                  "')?.getBoundingClientRect(); if (!r) return null;"
                                  " return [Math.round(r.left + " +
                                  std::to_string(inset) + "), Math.round(r.top + " + std::to_string(inset) + ")]");
    return gui_test::root_point(w->view(), at);
  }

  // The share of the slide canvas's inked pixels (those its bitmap holds not white) that the screen
  // shows as the bitmap holds them; none when the canvas cannot be read.
  static std::optional<double> inked_pixels_shown_as_drawn(webapp::Window* w) {
    const std::string canvas =
        "window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]'))"
        "?.getLayers()[0]?.getNativeCanvasElement()";
    const auto at = gui_test::root_point(
        w->view(),
        run_script(w->view(), "const r = " + canvas + "?.getBoundingClientRect(); return r ? [r.left, r.top] : null"));
    const std::string url = run_script(w->view(), "return " + canvas + "?.toDataURL('image/png') ?? null");
    const std::size_t comma = url.find(',');
    if (!at || comma == std::string::npos || url.size() < comma + 2) return std::nullopt;
    gsize size = 0;
    guchar* png = g_base64_decode(url.substr(comma + 1, url.size() - comma - 2).c_str(), &size);
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    const bool loaded = gdk_pixbuf_loader_write(loader, png, size, nullptr) && gdk_pixbuf_loader_close(loader, nullptr);
    g_free(png);
    GdkPixbuf* drawn = loaded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    std::optional<double> share;
    if (drawn) {
      const int width = gdk_pixbuf_get_width(drawn);
      const int height = gdk_pixbuf_get_height(drawn);
      const gui_test::ScreenPart shown = gui_test::on_screen(at->first, at->second, width, height);
      const int channels = gdk_pixbuf_get_n_channels(drawn);
      const int stride = gdk_pixbuf_get_rowstride(drawn);
      const guchar* data = gdk_pixbuf_read_pixels(drawn);
      std::size_t inked = 0, same = 0;
      for (int row = 0; shown.width == width && row < height; ++row) {
        for (int column = 0; column < width; ++column) {
          const guchar* p = data + row * stride + column * channels;
          const unsigned rgb = (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | unsigned{p[2]};
          if (rgb == 0xffffffu) continue;
          ++inked;
          if (shown.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(column)] == rgb) {
            ++same;
          }
        }
      }
      if (inked > 0) share = static_cast<double>(same) / static_cast<double>(inked);
    }
    g_object_unref(loader);
    return share;
  }

  static std::string stage_attr(webapp::Window* w, const std::string& name) {
    return run_script(
        w->view(), "return document.querySelector('[data-testid=editor-stage]')?.getAttribute('" + name + "') ?? null");
  }
};

TEST_F(EditorStage, AClickSelectsADragMovesAndAPressBesideClears) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // A first click, on the canvas area beside the slide, activates the window; the shape's place is
  // read once the canvas has settled and the shape is drawn there.
  const auto corner = point_in(main, "[data-testid=canvas-area]", 3);
  ASSERT_TRUE(corner);
  pointer->move(corner->first, corner->second);
  run_for(100ms);
  pointer->press();
  pointer->release();
  run_for(300ms);
  std::optional<std::pair<int, int>> shape;
  ASSERT_TRUE(run_until(
      [&] {
        const auto now = first_shape(main);
        if (now) pointer->move(now->first, now->second);
        run_for(1s);
        shape = first_shape(main);
        return shape && now == shape;
      },
      20s));
  pointer->press();
  pointer->release();
  ASSERT_TRUE(run_until([&] { return stage_attr(main, "data-selection-count") == "\"1\""; }, 10s))
      << shape->first << "," << shape->second;
  const std::string before = stage_attr(main, "data-selection-box");
  ASSERT_NE(before, "null");

  // Moved 80 screen pixels right and 40 down: one edit, the document modified.
  pointer->drag_on(main->view(), shape->first, shape->second, shape->first + 80, shape->second + 40);
  EXPECT_TRUE(title_becomes(main, "• shp-picture.pptx – Velkora Prisk", 10s)) << title(main);
  EXPECT_TRUE(run_until([&] { return stage_attr(main, "data-selection-box") != before; }, 10s));
  EXPECT_EQ(stage_attr(main, "data-guides"), "\"0\"");
  EXPECT_EQ(toasts(main), "[]");

  // A press at the stage's top-left corner, beside the shapes, clears the selection.
  const auto beside = point_in(main, "[data-testid=editor-stage]", 3);
  ASSERT_TRUE(beside);
  pointer->move(beside->first, beside->second);
  run_for(100ms);
  pointer->press();
  pointer->release();
  EXPECT_TRUE(run_until([&] { return stage_attr(main, "data-selection-count") == "\"0\""; }, 10s));
}

// Centring the slide can put it on half pixels; moved back onto whole ones by a transform, the web
// engine composited it resampled, and every slide looked blurred after the window was resized.
TEST_F(EditorStage, TheScreenShowsTheSlideAsDrawnAtEveryWindowSize) {
  webapp::Window* main = start({corpus_deck("txt-fit-text.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "txt-fit-text.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1600, 1000}, {1401, 901}, {1200, 800}}) {
    gtk_window_resize(main->gtk_window(), width, height);
    std::optional<double> share;
    // Settled: the slide drawn at its new size and composited.
    run_until(
        [&] {
          run_for(700ms);
          share = inked_pixels_shown_as_drawn(main);
          return share && *share > 0.99;
        },
        10s);
    ASSERT_TRUE(share) << width << "x" << height;
    EXPECT_GT(*share, 0.99) << "at " << width << "x" << height;
  }
}

}  // namespace
