// The slide and view dialogs in the real window: the Grid and Guides dialog from the View tab sets
// the document's view properties, and the Header and Footer dialog from the Home tab closes on
// Escape with nothing sent, then puts a footer on every slide; Set Up Show makes a kiosk show.
#include <string>
#include <string_view>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

bool heading_becomes(webapp::Window* w, std::string_view wanted) {
  return run_until(
      [&] {
        return run_script(w->view(), "return document.querySelector('[role=dialog] h2')?.textContent ?? null") ==
               wanted;
      },
      10s);
}

// Clicks the check box of the open dialog whose label reads `label`.
void check(webapp::Window* w, std::string_view label) {
  run_script(w->view(), "[...document.querySelectorAll('[role=dialog] label')].find(l => l.textContent.trim() === '" +
                            std::string(label) + "').querySelector('input').click(); return null");
}

TEST_F(RealPage, GridAndHeaderFooterDialogsEditTheDeck) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  // The check box flips whatever the deck stored.
  const std::string snap = engine(main, "String(!(p.view && p.view.snapToGrid))");
  open_tab(main, "View");
  ASSERT_TRUE(press(main, "Grid and Guides…"));
  ASSERT_TRUE(heading_becomes(main, "\"Grid and Guides\"")) << dialog_heading(main);
  run_script(main->view(),
             "const s = document.querySelector('[data-testid=grid-spacing]');"
             " Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(s, '457200');"
             " s.dispatchEvent(new Event('change', {bubbles: true})); return null");
  check(main, "Snap objects to grid");
  press_dialog_button(main, "OK");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_TRUE(engine_becomes(main, "p.view.gridSpacing + ' ' + p.view.snapToGrid", "\"457200 " + snap.substr(1)))
      << engine(main, "JSON.stringify(p.view ?? null)");

  open_tab(main, "Home");
  const std::string before = engine(main, "JSON.stringify(p)");
  ASSERT_TRUE(press(main, "Header & Footer…"));
  ASSERT_TRUE(heading_becomes(main, "\"Header and Footer\"")) << dialog_heading(main);
  check(main, "Footer");
  run_script(main->view(),
             "document.querySelector('[role=dialog]').dispatchEvent(new KeyboardEvent('keydown',"
             " {key: 'Escape', bubbles: true})); return null");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_EQ(engine(main, "JSON.stringify(p)"), before);

  ASSERT_TRUE(press(main, "Header & Footer…"));
  ASSERT_TRUE(heading_becomes(main, "\"Header and Footer\"")) << dialog_heading(main);
  check(main, "Footer");
  run_script(main->view(),
             "const f = document.querySelector('[role=dialog] input[aria-label=\"Footer text\"]');"
             " Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(f, 'Quarterly review');"
             " f.dispatchEvent(new Event('input', {bubbles: true})); return null");
  press_dialog_button(main, "Apply to all");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_TRUE(engine_becomes(main, "JSON.stringify(p).includes('Quarterly review')", "true"));
  EXPECT_EQ(toasts(main), "[]");
}

// Set Up Show from the Slide Show tab: a kiosk show goes into the document's show settings.
TEST_F(RealPage, SetUpShowMakesAKioskShow) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  open_tab(main, "Slide Show");
  ASSERT_TRUE(press(main, "Set Up Slide Show"));
  ASSERT_TRUE(heading_becomes(main, "\"Set Up Show\"")) << dialog_heading(main);
  check(main, "Browsed at a kiosk (full screen)");
  press_dialog_button(main, "OK");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_TRUE(engine_becomes(main, "p.showSettings.showType + ' ' + p.showSettings.loop", "\"kiosk true\""))
      << engine(main, "JSON.stringify(p.showSettings ?? null)");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
