// The slide list in the real window: a slide pressed in it becomes current, its keys move through the
// slides and delete the current one, and the deck's last slide is kept; what the screen shows of its
// rows follows every change of the slides.
#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "page_driver.hpp"
#include "pointer.hpp"
#include "real_page.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// The slide count the engine holds.
std::string engine_slides(webapp::Window* w) {
  return run_script(w->view(),
                    "const reply = JSON.parse(await __velkora.invoke('dispatch',"
                    " {request: JSON.stringify({type: 'getPresentation'})}));"
                    " return reply.ok.presentation.slides.length");
}

std::string status(webapp::Window* w) {
  return run_script(w->view(), "return document.querySelector('[data-testid=slide-count]').textContent");
}

// A key pressed in the slide list (with Control when `control`), as the browser sends it to the focused list.
void list_key(webapp::Window* w, std::string_view key, bool control = false) {
  run_script(w->view(),
             "const list = document.querySelector('[data-testid=slide-list]'); list.focus();"
             " list.dispatchEvent(new KeyboardEvent('keydown', {key: '" +
                 std::string(key) + "', ctrlKey: " + (control ? "true" : "false") +
                 ", bubbles: true, cancelable: true})); return null");
}

// The boxes a page script answered (a flat list of x, y, width, height in the page), on the screen
// (root coordinates).
std::vector<std::array<int, 4>> on_screen(webapp::Window* w, const std::string& answer) {
  const auto origin = gui_test::root_point(w->view(), "[0,0]");
  std::vector<std::array<int, 4>> boxes;
  std::vector<int> numbers;
  std::string digits;
  for (char c : answer) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (!digits.empty()) {
      numbers.push_back(std::stoi(digits));
      digits.clear();
    }
  }
  if (!origin) return boxes;
  for (std::size_t i = 0; i + 3 < numbers.size(); i += 4)
    boxes.push_back({origin->first + numbers[i], origin->second + numbers[i + 1], numbers[i + 2], numbers[i + 3]});
  return boxes;
}

// The boxes of what `selector` finds in the list's rows within its scrolled view, from the top, on
// the screen (root coordinates), as [x, y, width, height].
std::vector<std::array<int, 4>> row_boxes(webapp::Window* w, std::string_view selector) {
  const std::string answer = run_script(
      w->view(),
      "const scroller = document.querySelector('[data-testid=slide-list] > .overflow-y-auto');"
      " const view = scroller.getBoundingClientRect(); return [...scroller.querySelectorAll('[data-testid=thumbnail]" +
          std::string(selector) +
          "')].map(e => e.getBoundingClientRect()).filter(r => r.top >= view.top && r.bottom <= view.bottom)"
          ".flatMap(r => [Math.floor(r.left), Math.floor(r.top), Math.ceil(r.width), Math.ceil(r.height)])");
  return on_screen(w, answer);
}

// What the screen shows in each of these boxes.
std::vector<gui_test::ScreenPart> shown(const std::vector<std::array<int, 4>>& boxes) {
  std::vector<gui_test::ScreenPart> parts;
  for (const auto& [x, y, width, height] : boxes) parts.push_back(gui_test::on_screen(x, y, width, height));
  return parts;
}

// Whether no two of the parts look the same, and each shows something (more than one colour).
bool all_differ(const std::vector<gui_test::ScreenPart>& parts) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& pixels = parts[i].pixels;
    if (pixels.empty() || std::ranges::all_of(pixels, [&](unsigned p) { return p == pixels.front(); })) return false;
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      if (parts[i] == parts[j]) return false;
  }
  return true;
}

// The number of each row, beside its thumbnail.
constexpr std::string_view numbers = " > div > span:first-child";

// The list driven with the real pointer, and read from the screen.
class SlideListOnScreen : public gui_test::StagePage {
 protected:
  // Moves the pointer onto the middle of the element `selector` finds, rests there, and clicks.
  bool click(webapp::Window* w, const std::string& selector) {
    const auto at = gui_test::root_point(
        w->view(),
        run_script(w->view(), "const e = document.querySelector('" + selector +
                                  "'); if (!e) return null; const r = e.getBoundingClientRect();"
                                  " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]"));
    if (!at) return false;
    pointer->move(at->first, at->second);
    run_for(700ms);
    pointer->press();
    pointer->release();
    return true;
  }

  // The picture deck in a window at the screen's corner (resized when `size` is given), its slide
  // duplicated in the list until it has 24, the first current again.
  void picture_deck_of_24(webapp::Window*& main, std::optional<std::pair<int, int>> size = std::nullopt) {
    main = start({corpus_deck("shp-picture.pptx")});
    ASSERT_TRUE(main);
    gtk_window_move(main->gtk_window(), 0, 0);
    if (size) gtk_window_resize(main->gtk_window(), size->first, size->second);
    ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
    ASSERT_TRUE(slide_is_drawn(main));
    for (int i = 0; i < 22; ++i) {
      list_key(main, "d", true);
      ASSERT_TRUE(run_until([&] { return engine_slides(main) == std::to_string(3 + i); }, 10s)) << engine_slides(main);
    }
    list_key(main, "Home");
    ASSERT_TRUE(run_until([&] { return status(main) == R"("Slide 1 of 24")"; }, 10s)) << status(main);
  }
};

// A slide put in, duplicated or moved renumbers the rows after it on the screen at once, not only in
// the page: the web engine kept showing a row's old number where only the text of its number changed.
TEST_F(SlideListOnScreen, RenumbersItsRowsOnTheScreen) {
  webapp::Window* main = start({corpus_deck("ph-populated-placeholders.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "ph-populated-placeholders.pptx – Velkora Prisk")) << title(main);
  open_tab(main, "View");
  ASSERT_TRUE(press(main, "Normal"));
  ASSERT_TRUE(run_until([&] { return row_boxes(main, numbers).size() >= 4; }, 10s));
  ASSERT_TRUE(click(main, "[data-testid=slide-list] [data-testid=thumbnail][aria-label=\"Slide 2\"]"));
  ASSERT_TRUE(run_until([&] { return status(main) == R"("Slide 2 of 9")"; }, 10s)) << status(main);
  // Each row in view shows its own number once the window has settled on the screen.
  ASSERT_TRUE(run_until([&] { return all_differ(shown(row_boxes(main, numbers))); }, 10s));

  const struct {
    const char* what;
    std::function<void()> act;
    const char* status;
  } changes[] = {
      {"a new slide",
       [&] { open_tab(main, "Home"), click(main, "[data-testid=ribbon] button[aria-label=\"New slide\"]"); },
       R"("Slide 3 of 10")"},
      {"a duplicate", [&] { list_key(main, "d", true); }, R"("Slide 4 of 11")"},
      {"a move up", [&] { list_key(main, "ArrowUp", true); }, R"("Slide 3 of 11")"},
      {"a deletion", [&] { list_key(main, "Delete"); }, R"("Slide 3 of 10")"},
  };
  for (const auto& change : changes) {
    change.act();
    ASSERT_TRUE(run_until([&] { return status(main) == change.status; }, 10s)) << change.what << ": " << status(main);
    EXPECT_TRUE(run_until([&] { return all_differ(shown(row_boxes(main, numbers))); }, 3s)) << change.what;
  }
  EXPECT_EQ(toasts(main), "[]");
}

// ArrowDown pressed in the list, as a person presses it, moves one slide each time until the last,
// while the list drops the rows that leave its view (the row pressed among them) and makes new ones.
TEST_F(SlideListOnScreen, ArrowDownMovesOneSlideEachPressToTheLast) {
  webapp::Window* main = nullptr;
  ASSERT_NO_FATAL_FAILURE(picture_deck_of_24(main));
  run_for(500ms);
  ASSERT_TRUE(click(main, "[data-testid=slide-list] [data-testid=thumbnail][aria-label=\"Slide 1\"]"));
  for (int press = 1; press <= 25; ++press) {
    pointer->key("Down");
    const std::string wanted = "\"Slide " + std::to_string(std::min(press + 1, 24)) + " of 24\"";
    EXPECT_TRUE(run_until([&] { return status(main) == wanted; }, 5s)) << "press " << press << ": " << status(main);
    run_for(700ms);
  }
  EXPECT_EQ(toasts(main), "[]");
}

// Whether each part shows something other than one colour (a thumbnail drawn, not left white).
bool all_drawn(const std::vector<gui_test::ScreenPart>& parts) {
  return !parts.empty() && std::ranges::all_of(parts, [](const gui_test::ScreenPart& part) {
    return !part.pixels.empty() &&
           std::ranges::any_of(part.pixels, [&](unsigned p) { return p != part.pixels.front(); });
  });
}

// Every thumbnail in view is drawn on the screen soon after a slide is put in, moved or deleted,
// after the window grows and after the deck is opened again, without a scroll.
TEST_F(SlideListOnScreen, DrawsEveryThumbnailInViewAfterAChange) {
  webapp::Window* main = nullptr;
  ASSERT_NO_FATAL_FAILURE(picture_deck_of_24(main, std::pair{1200, 700}));
  // The thumbnails of the slides other than the current one (a new slide is rightly blank).
  constexpr std::string_view pictures = ":not([aria-current]) canvas";
  ASSERT_TRUE(run_until([&] { return all_drawn(shown(row_boxes(main, pictures))); }, 10s));

  const struct {
    const char* what;
    std::function<void()> act;
  } changes[] = {
      {"a new slide",
       [&] { open_tab(main, "Home"), click(main, "[data-testid=ribbon] button[aria-label=\"New slide\"]"); }},
      // The new slide goes above the first: the row it passes is put after it in the page.
      {"a move up", [&] { list_key(main, "ArrowUp", true); }},
      {"a deletion", [&] { list_key(main, "Delete"); }},
      {"a taller window", [&] { gtk_window_resize(main->gtk_window(), 1200, 1000); }},
  };
  for (const auto& change : changes) {
    change.act();
    run_for(300ms);
    const auto drawn = [&] {
      const auto boxes = row_boxes(main, pictures);
      return boxes.size() >= 2 && all_drawn(shown(boxes));
    };
    EXPECT_TRUE(run_until(drawn, 3s)) << change.what << ": " << [&] {
      std::string seen;
      for (const auto& part : shown(row_boxes(main, pictures))) seen += all_drawn({part}) ? "drawn " : "white ";
      return seen;
    }();
  }

  // Saved, and the saved deck opened again in a window of its own.
  pointer->control_key("s");
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  const auto again = dir / "again.pptx";
  std::filesystem::copy_file(dir / "shp-picture.pptx", again);
  shell->offer({again});
  webapp::Window* doc = window("doc-1");
  ASSERT_TRUE(doc);
  gtk_window_move(doc->gtk_window(), 0, 0);
  gtk_window_resize(doc->gtk_window(), 1200, 1000);
  ASSERT_TRUE(title_becomes(doc, "again.pptx – Velkora Prisk")) << title(doc);
  EXPECT_TRUE(run_until(
      [&] {
        const auto boxes = row_boxes(doc, pictures);
        return boxes.size() >= 4 && all_drawn(shown(boxes));
      },
      5s))
      << "the deck opened again";
  EXPECT_EQ(toasts(main), "[]");
}

// The boxes of each digit of the numbers of the rows in the list's view, on the screen (root
// coordinates), as [x, y, width, height].
std::vector<std::array<int, 4>> digit_boxes(webapp::Window* w) {
  const std::string answer =
      run_script(w->view(),
                 "const scroller = document.querySelector('[data-testid=slide-list] > .overflow-y-auto');"
                 " const view = scroller.getBoundingClientRect(); const boxes = [];"
                 " for (const n of scroller.querySelectorAll('[data-testid=thumbnail] > div > span:first-child')) {"
                 "   const text = n.firstChild; if (!text) continue;"
                 "   for (let i = 0; i < text.data.length; i++) {"
                 "     const r = document.createRange(); r.setStart(text, i); r.setEnd(text, i + 1);"
                 "     const b = r.getBoundingClientRect(); if (b.top < view.top || b.bottom > view.bottom) continue;"
                 "     boxes.push(Math.floor(b.left), Math.floor(b.top), Math.ceil(b.width), Math.ceil(b.height)); } }"
                 " return boxes");
  return on_screen(w, answer);
}

// Whether each part has ink on it: a pixel as dark as the numbers' grey text.
bool all_inked(const std::vector<gui_test::ScreenPart>& parts) {
  return !parts.empty() && std::ranges::all_of(parts, [](const gui_test::ScreenPart& part) {
    return std::ranges::any_of(part.pixels, [](unsigned p) {
      return ((p >> 16) & 0xff) < 200 && ((p >> 8) & 0xff) < 200 && (p & 0xff) < 200;
    });
  });
}

// Every digit of every row's number is on the screen as the rows are renumbered: a row whose number
// grew from "9" to "10" showed only "0", the web engine painting again only where the old number was.
TEST_F(SlideListOnScreen, ShowsEveryDigitOfTheRowsNumbers) {
  webapp::Window* main = start({corpus_deck("ph-populated-placeholders.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "ph-populated-placeholders.pptx – Velkora Prisk")) << title(main);
  open_tab(main, "View");
  ASSERT_TRUE(press(main, "Normal"));
  ASSERT_TRUE(run_until([&] { return row_boxes(main, numbers).size() >= 4; }, 10s));
  ASSERT_TRUE(click(main, "[data-testid=slide-list] [data-testid=thumbnail][aria-label=\"Slide 1\"]"));
  ASSERT_TRUE(run_until([&] { return all_inked(shown(digit_boxes(main))); }, 10s));
  open_tab(main, "Home");
  const struct {
    const char* what;
    std::function<void()> act;
    const char* status;
  } changes[] = {
      {"a new slide", [&] { click(main, "[data-testid=ribbon] button[aria-label=\"New slide\"]"); },
       R"("Slide 2 of 10")"},
      {"another", [&] { click(main, "[data-testid=ribbon] button[aria-label=\"New slide\"]"); }, R"("Slide 3 of 11")"},
      {"an undo", [&] { click(main, "[data-testid=ribbon] button[aria-label=\"Undo\"]"); }, " of 10\""},
      {"a duplicate", [&] { list_key(main, "d", true); }, " of 11\""},
  };
  for (const auto& change : changes) {
    change.act();
    ASSERT_TRUE(run_until([&] { return status(main).ends_with(change.status); }, 10s))
        << change.what << ": " << status(main);
    EXPECT_TRUE(run_until([&] { return all_inked(shown(digit_boxes(main))); }, 3s)) << change.what << ": " << [&] {
      std::string seen;
      for (const auto& part : shown(digit_boxes(main))) seen += all_inked({part}) ? "inked " : "blank ";
      return seen;
    }();
  }
  // The rows below, scrolled into view.
  run_script(main->view(),
             "const s = document.querySelector('[data-testid=slide-list] > .overflow-y-auto');"
             " s.scrollTop = s.scrollHeight; return null");
  run_for(500ms);
  EXPECT_TRUE(run_until([&] { return all_inked(shown(digit_boxes(main))); }, 3s)) << [&] {
    std::string seen;
    for (const auto& part : shown(digit_boxes(main))) seen += all_inked({part}) ? "inked " : "blank ";
    return seen;
  }();
  EXPECT_EQ(toasts(main), "[]");
}

// Undo and redo work while the list has the focus: a slide added, its thumbnail clicked, then Ctrl+Z
// takes the slide away again and Ctrl+Y brings it back.
TEST_F(SlideListOnScreen, UndoAndRedoWorkWhileTheListHasTheFocus) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  open_tab(main, "Home");
  ASSERT_TRUE(click(main, "[data-testid=ribbon] button[aria-label=\"New slide\"]"));
  ASSERT_TRUE(run_until([&] { return engine_slides(main) == "3"; }, 10s)) << engine_slides(main);
  ASSERT_TRUE(click(main, "[data-testid=slide-list] [data-testid=thumbnail][aria-label=\"Slide 3\"]"));
  ASSERT_TRUE(run_until([&] { return status(main) == R"("Slide 3 of 3")"; }, 10s)) << status(main);
  ASSERT_EQ(run_script(main->view(), "return document.activeElement?.getAttribute('data-testid') ?? null"),
            "\"slide-list\"");

  const struct {
    const char* key;
    const char* slides;
    const char* of;
  } steps[] = {{"z", "2", " of 2\""}, {"y", "3", " of 3\""}};
  for (const auto& step : steps) {
    pointer->control_key(step.key);
    EXPECT_TRUE(run_until([&] { return engine_slides(main) == step.slides; }, 10s))
        << step.key << ": " << engine_slides(main);
    EXPECT_TRUE(run_until([&] { return status(main).ends_with(step.of); }, 10s)) << step.key << ": " << status(main);
  }
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(RealPage, SlideListSelectsMovesAndKeepsTheLastSlide) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // The deck has two slides.
  ASSERT_EQ(engine_slides(main), "2");
  // Both thumbnails are drawn in the list, each on its own canvas.
  EXPECT_TRUE(run_until(
      [&] {
        return run_script(main->view(),
                          "return document.querySelectorAll('[data-testid=slide-list] [data-testid=thumbnail] "
                          "canvas').length > 1") == "true";
      },
      10s));

  run_script(main->view(),
             "document.querySelector('[data-testid=slide-list] [data-testid=thumbnail]').dispatchEvent("
             "new PointerEvent('pointerdown', {bubbles: true, button: 0})); return null");
  EXPECT_TRUE(run_until([&] { return status(main) == R"("Slide 1 of 2")"; }, 10s)) << status(main);
  list_key(main, "ArrowDown");
  EXPECT_TRUE(run_until([&] { return status(main) == R"("Slide 2 of 2")"; }, 10s)) << status(main);
  list_key(main, "Delete");
  EXPECT_TRUE(run_until([&] { return engine_slides(main) == "1"; }, 10s)) << engine_slides(main);
  EXPECT_TRUE(run_until([&] { return status(main) == R"("Slide 1 of 1")"; }, 10s)) << status(main);
  list_key(main, "Delete");
  EXPECT_EQ(engine_slides(main), "1");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
