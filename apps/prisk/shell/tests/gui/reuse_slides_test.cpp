// The Reuse Slides pane in the editor's own window: opened from New slide's menu, another
// presentation chosen and drawn small, one of its slides inserted with its own design, a file that
// is no presentation refused with one message, and the pane closed again.
#include <glib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// Page helpers: an element by selector, and a file handed to a hidden chooser as the user's choice.
constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const choose = (testId, name, base64) => {"
    "  const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));"
    "  const list = new DataTransfer(); list.items.add(new File([bytes], name));"
    "  const input = q(`[data-testid=${testId}]`); input.files = list.files;"
    "  input.dispatchEvent(new Event('change', {bubbles: true})); };";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool is(webapp::Window* w, std::string_view expression, std::string_view wanted) {
  return run_until([&] { return act(w, "return " + std::string(expression)) == wanted; }, 10s);
}

// The deck the page's tests reuse from, written by tools/web_fixtures, in Base64.
std::string harbor_tour() {
  const auto path = std::filesystem::path(PRISK_SOURCE_DIR) / "apps/prisk/web/test/generated/harbor-tour.pptx";
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string encoded = text;
  g_free(text);
  return encoded;
}

TEST_F(RealPage, ReuseSlidesInsertsASlideOfAnotherPresentation) {
  const std::string harbor = harbor_tour();
  ASSERT_FALSE(harbor.empty());
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const int slides = std::stoi(engine(main, "p.slides.length"));

  open_tab(main, "Home");
  ASSERT_TRUE(press(main, "Slide layouts"));
  ASSERT_TRUE(is(main, "!!q('[data-testid=reuse-slides]')", "true"));
  act(main, "q('[data-testid=reuse-slides]').click(); return null");
  ASSERT_TRUE(is(main, "q('[data-testid=reuse-pane]')?.getAttribute('aria-label') ?? null", "\"Reuse Slides\""));

  // The chosen file is peeked, its slides drawn 220 pixels wide, and the chooser emptied.
  act(main, "choose('reuse-input', 'harbor-tour.pptx', '" + harbor + "'); return null");
  ASSERT_TRUE(is(main, "q('[data-testid=reuse-from]')?.textContent ?? null", "\"harbor-tour.pptx (3 slides)\""))
      << toasts(main);
  EXPECT_EQ(act(main, "return q('[data-testid=reuse-input]').files.length"), "0");
  EXPECT_TRUE(is(main, "q('[data-testid=reuse-slide-2] canvas')?.width ?? null", "220"));
  EXPECT_EQ(text_of(main, "reuse-slide-2"), "\"2. Docks at dawn\"");

  // With its own design: the picture slide goes in after the first slide and becomes current.
  act(main,
      "[...q('[data-testid=reuse-pane]').querySelectorAll('label')]"
      ".find(l => l.textContent === 'Keep source formatting').querySelector('input').click(); return null");
  act(main, "q('[data-testid=reuse-slide-2]').click(); return null");
  const std::string count = std::to_string(slides + 1);
  EXPECT_TRUE(engine_becomes(main, "p.slides.length", count)) << engine(main, "p.slides.length");
  EXPECT_EQ(engine(main,
                   "[p.slides[1].shapes.some(s => s.kind.kind === 'picture'), p.slides[1].design !== undefined,"
                   " (p.designs ?? []).length].join(' ')"),
            "\"true true 1\"");
  EXPECT_TRUE(is(main, "q('[data-testid=slide-count]')?.textContent ?? null", "\"Slide 2 of " + count + "\""));
  EXPECT_EQ(toasts(main), "[]");

  // A file that is no presentation: one message, the peeked slides and the deck as they were.
  const std::string before = engine(main, "JSON.stringify(p)");
  act(main, "choose('reuse-input', 'notes.pptx', btoa('not a zip')); return null");
  EXPECT_TRUE(run_until([&] { return toasts(main) != "[]"; }, 10s));
  EXPECT_EQ(toasts(main), R"j(["cannot read .pptx: zip error: Not a zip archive (invalid_file)"])j");
  EXPECT_EQ(text_of(main, "reuse-from"), "\"harbor-tour.pptx (3 slides)\"");
  EXPECT_EQ(engine(main, "JSON.stringify(p)"), before);

  act(main, "q('[data-testid=reuse-pane] button[aria-label=Close]').click(); return null");
  EXPECT_TRUE(is(main, "!!q('[data-testid=reuse-pane]')", "false"));
}

}  // namespace
