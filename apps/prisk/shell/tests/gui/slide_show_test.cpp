// The slide show in the editor's own window: F5 on a three-slide deck, its keys moving the show and
// the editor's current slide, and Escape ending it; the show toolbar's zoom buttons as painted; the
// keyboard after a click on the toolbar; a typed slide number past a hidden slide.
#include <gtk/gtk.h>

#include <cstdint>
#include <optional>
#include <string>

#include "page_driver.hpp"
#include "pointer.hpp"
#include "real_page.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;
using ShowKeyboard = gui_test::StagePage;

// A key pressed as the page hears it from the keyboard.
constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const press = (key, code, shiftKey = false) => window.dispatchEvent("
    "  new KeyboardEvent('keydown', {key, code, shiftKey, bubbles: true, cancelable: true}));";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool becomes(webapp::Window* w, std::string_view script, std::string_view wanted) {
  return run_until([&] { return act(w, script) == wanted; }, 10s);
}

TEST_F(RealPage, F5RunsTheShowOverTheEditorAndTheEditorFollowsIt) {
  webapp::Window* main = start({corpus_deck("sld-slides.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "sld-slides.pptx – Velkora Prisk")) << title(main);
  // The deck's slides are empty: the editor's canvas is there, with nothing on it.
  ASSERT_TRUE(becomes(main, "return q('[data-testid=slide-view] canvas') !== null", "true"));
  ASSERT_EQ(text_of(main, "slide-count"), "\"Slide 1 of 3\"");

  act(main, "press('F5', 'F5'); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=presenter-counter]')?.textContent ?? null", "\"1 / 3\""))
      << toasts(main);
  EXPECT_EQ(act(main, "return document.documentElement.hasAttribute('data-presenting')"), "true");
  // The slide player's canvas is inside the show (the deck's slides are empty).
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter] [data-testid=show-slide] canvas') !== null", "true"));

  act(main, "press('ArrowRight', 'ArrowRight'); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter-counter]').textContent", "\"2 / 3\""));
  EXPECT_TRUE(becomes(main, "return q('[data-testid=slide-count]').textContent", "\"Slide 2 of 3\""));
  act(main, "press('3', 'Digit3'); press('Enter', 'Enter'); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter-counter]').textContent", "\"3 / 3\""));
  act(main, "press('b', 'KeyB'); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter]').dataset.blank", "\"black\""));

  act(main, "press('Escape', 'Escape'); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter]') === null", "true"));
  EXPECT_EQ(act(main, "return document.documentElement.hasAttribute('data-presenting')"), "false");
  EXPECT_EQ(text_of(main, "slide-count"), "\"Slide 3 of 3\"");

  // Shift+F5 starts at the current slide.
  act(main, "press('F5', 'F5', true); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter-counter]')?.textContent ?? null", "\"3 / 3\""));
  act(main, "press('Escape', 'Escape'); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter]') === null", "true"));
  EXPECT_EQ(toasts(main), "[]");
}

// The zoom buttons once carried the full-width plus and minus characters, which the usual fonts lack:
// the web engine painted the same empty box on both, and the user could not tell zoom in from out.
TEST_F(RealPage, TheShowToolbarZoomButtonsShowTheirOwnMarks) {
  webapp::Window* main = start({corpus_deck("sld-slides.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "sld-slides.pptx – Velkora Prisk")) << title(main);
  act(main, "press('F5', 'F5'); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=presenter-counter]')?.textContent ?? null", "\"1 / 3\""));
  // Zoomed in, the toolbar holds both buttons: zoom in, then zoom out, last.
  act(main, "q('[data-testid=show-toolbar] > button:nth-last-child(1)').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=presenter]').dataset.zoom !== '1'", "true"));
  // A move of the mouse keeps the toolbar from fading while it is looked at.
  const auto mark = [&](const char* selector) {
    act(main, "q('[data-testid=presenter]').dispatchEvent(new MouseEvent('mousemove', {bubbles: true})); return null");
    gui_test::run_for(std::chrono::milliseconds(400));
    return gui_test::tally_pixels(main->view(), selector, [](std::uint32_t rgb) {
      return ((rgb >> 16) & 0xff) > 160 && ((rgb >> 8) & 0xff) > 160 && (rgb & 0xff) > 160;
    });
  };
  const std::optional<gui_test::PixelTally> in = mark("[data-testid=show-toolbar] > button:nth-last-child(2)");
  const std::optional<gui_test::PixelTally> out = mark("[data-testid=show-toolbar] > button:nth-last-child(1)");
  ASSERT_TRUE(in && out);
  EXPECT_EQ(act(main, "return q('[data-testid=show-toolbar] > button:nth-last-child(1)').getAttribute('aria-label')"),
            "\"Zoom out\"");
  // Both marks are painted, and the plus has more to it than the minus.
  EXPECT_GT(out->wanted, 0) << "zoom out " << out->wanted << " of " << out->all << ", zoom in " << in->wanted;
  EXPECT_GT(in->wanted, out->wanted) << "zoom in " << in->wanted << " of " << in->all << ", zoom out " << out->wanted;
  // The first Escape leaves the zoom, the second the show.
  act(main, "press('Escape', 'Escape'); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=presenter]')?.dataset.zoom ?? null", "\"1\""));
  act(main, "press('Escape', 'Escape'); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter]') === null", "true"));
}

// A click on a toolbar button leaves the focus on it, inside the show's surface, which is a dialog:
// the show took every key from there for a dialog's own, and the keyboard did nothing until a click
// on the slide.
TEST_F(ShowKeyboard, KeysStillMoveTheShowAfterAClickOnItsToolbar) {
  webapp::Window* main = start({corpus_deck("sld-slides.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "sld-slides.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(becomes(main, "return q('[data-testid=slide-view] canvas') !== null", "true"));
  act(main, "press('F5', 'F5'); return null");
  const std::string counter = "return q('[data-testid=presenter-counter]')?.textContent ?? null";
  ASSERT_TRUE(becomes(main, counter, "\"1 / 3\""));
  // The toolbar's Next (its second button), pressed with the real pointer.
  const auto at = gui_test::root_point(
      main->view(), act(main,
                        "const r = q('[data-testid=show-toolbar] > button:nth-child(2)').getBoundingClientRect();"
                        " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]"));
  ASSERT_TRUE(at);
  pointer->move(at->first, at->second);
  gui_test::run_for(300ms);
  pointer->press();
  pointer->release();
  ASSERT_TRUE(becomes(main, counter, "\"2 / 3\""));
  ASSERT_EQ(act(main, "return document.activeElement?.closest('[data-testid=show-toolbar]') !== null"), "true");

  pointer->key("Right");
  EXPECT_TRUE(becomes(main, counter, "\"3 / 3\""));
  pointer->key("b");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter]')?.dataset.blank ?? null", "\"black\""));
  pointer->key("Escape");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter]') === null", "true"));
}

// A slide number typed in the show is the one the slide list shows: with slide 2 hidden, "4" and
// Enter show slide 4, not the fourth slide the show plays (slide 5); a hidden slide's number shows
// the next slide the show plays.
TEST_F(ShowKeyboard, ATypedNumberShowsThatSlideOfTheListPastAHiddenOne) {
  webapp::Window* main = start({corpus_deck("ph-populated-placeholders.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "ph-populated-placeholders.pptx – Velkora Prisk")) << title(main);
  // The deck opens in the view it was saved in.
  open_tab(main, "View");
  ASSERT_TRUE(press(main, "Normal"));
  ASSERT_TRUE(slide_is_drawn(main));
  const auto click = [&](const std::string& selector) {
    const auto at = gui_test::root_point(
        main->view(), act(main, "const e = q('" + selector +
                                    "'); if (!e) return null; const r = e.getBoundingClientRect();"
                                    " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]"));
    if (!at) return false;
    pointer->move(at->first, at->second);
    gui_test::run_for(500ms);
    pointer->press();
    pointer->release();
    return true;
  };
  const std::string slide_count = "return q('[data-testid=slide-count]').textContent";
  ASSERT_TRUE(click("[data-testid=slide-list] [data-testid=thumbnail][aria-label=\"Slide 2\"]"));
  ASSERT_TRUE(becomes(main, slide_count, "\"Slide 2 of 9\""));
  open_tab(main, "Slide Show");
  ASSERT_TRUE(press(main, "Hide slide"));
  ASSERT_TRUE(engine_becomes(main, "p.slides[1].hidden === true", "true"));

  const std::string counter = "return q('[data-testid=presenter-counter]')?.textContent ?? null";
  const struct {
    const char* typed;
    const char* shows;
    const char* counter;
  } jumps[] = {
      {"4", "\"Slide 4 of 9\"", "\"3 / 8\""},
      {"2", "\"Slide 3 of 9\"", "\"2 / 8\""},
      {"9", "\"Slide 9 of 9\"", "\"8 / 8\""},
  };
  ASSERT_TRUE(click("[data-testid=ribbon] button[aria-label=\"From beginning\"]"));
  ASSERT_TRUE(becomes(main, counter, "\"1 / 8\""));
  for (const auto& jump : jumps) {
    pointer->key(jump.typed);
    pointer->key("Return");
    EXPECT_TRUE(becomes(main, counter, jump.counter)) << jump.typed << ": " << act(main, counter);
    EXPECT_TRUE(becomes(main, slide_count, jump.shows)) << jump.typed << ": " << act(main, slide_count);
  }
  pointer->key("Escape");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter]') === null", "true"));
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
