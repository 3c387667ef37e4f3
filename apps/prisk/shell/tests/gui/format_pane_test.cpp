// The format pane in the real window: Home's More Rotation Options… opens it on its size page, and a
// width typed there reaches every selected shape in the document.
#include <string>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

TEST_F(RealPage, FormatPaneSetsTheWidthOfTheSelectedShapes) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  run_script(main->view(),
             "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'a', ctrlKey: true, bubbles: true,"
             " cancelable: true})); return null");
  // Home's Arrange menu (in the Drawing group, folded up in a narrow window) holds More Rotation Options….
  const std::string step =
      "const item = [...document.querySelectorAll('[role^=menuitem]')]"
      ".find(i => i.textContent.startsWith('More Rotation Options'));"
      " const arrange = document.querySelector('button[aria-label=Arrange]');"
      " const drawing = [...document.querySelectorAll('button[aria-haspopup]')].find(b => b.textContent === 'Drawing');"
      " if (item && !item.disabled) item.click(); else if (arrange) arrange.click(); else drawing?.click();"
      " return !!document.querySelector('[data-testid=format-pane] [data-testid=format-size]')";
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), step) == "true"; }, 10s))
      << run_script(main->view(),
                    "return JSON.stringify([...document.querySelectorAll('[role^=menuitem], button[aria-haspopup]')]"
                    ".map(e => (e.getAttribute('aria-label') ?? '') + '|' + e.textContent))");
  // Typed as the keyboard does: the field's text, then Enter.
  run_script(main->view(),
             "const f = document.querySelector('[data-testid=fmt-width]'); f.focus();"
             " Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(f, '2,5');"
             " f.dispatchEvent(new Event('input', {bubbles: true}));"
             " f.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));"
             " return null");
  EXPECT_TRUE(
      engine_becomes(main, "JSON.stringify(p.slides[0].shapes.map(s => s.transform.w))", R"("[2286000,2286000]")"))
      << engine(main, "JSON.stringify(p.slides[0].shapes.map(s => s.transform))");
  EXPECT_TRUE(title_becomes(main, "• shp-picture.pptx – Velkora Prisk", 10s)) << title(main);
  EXPECT_TRUE(run_until(
      [&] {
        return run_script(main->view(), "return document.querySelector('[data-testid=fmt-width]').value") == R"("2.5")";
      },
      10s));
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
