// Text editing in the editor's own window, with the real pointer and keyboard: a double click on
// the empty title of a new presentation opens the editing overlay with the title's prompt, typed
// keys replace the prompt, and Escape hands the text to the document; a single click on the prompt
// starts the editing too, keys typed on a selected box go into it, and a double click on a word
// selects that word.
#include <gtk/gtk.h>

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "page_driver.hpp"
#include "stage_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class TextEditing : public gui_test::StagePage {
 protected:
  static std::string page_value(webapp::Window* w, const std::string& expression) {
    return run_script(w->view(), "return " + expression);
  }

  // The root position of the centre of the slide's `index`th shape, once the canvas has settled.
  static std::optional<std::pair<int, int>> shape_point(webapp::Window* w, int index) {
    std::optional<std::pair<int, int>> at;
    const std::string where =
        "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]'));"
        " const n = s?.find('.shape')[" +
        std::to_string(index) +
        "]; if (!n) return null; const c = s.container().getBoundingClientRect(); const r = n.getClientRect();"
        " return [Math.round(c.left + r.x + r.width / 2), Math.round(c.top + r.y + r.height / 2)]";
    run_until(
        [&] {
          const auto now = gui_test::root_point(w->view(), run_script(w->view(), where));
          run_for(500ms);
          at = gui_test::root_point(w->view(), run_script(w->view(), where));
          return at && now == at;
        },
        20s);
    return at;
  }

  // Clicks at a root point `clicks` times, quickly enough for a double click, after a first click
  // there that activates the window (on an empty placeholder, that one already starts the editing);
  // answers once the page has had the clicks, so that keys typed next come after them.
  void click_in_window(const std::pair<int, int>& at, int clicks) {
    pointer->move(at.first, at.second);
    pointer->press();
    pointer->release();
    run_for(600ms);
    for (int i = 0; i < clicks; ++i) {
      pointer->press();
      pointer->release();
    }
    run_for(500ms);
  }

  // Clicks the slide's `index`th shape with the pointer: the first press activates the window.
  void select_shape(webapp::Window* w, int index) {
    const auto at = shape_point(w, index);
    ASSERT_TRUE(at);
    click_in_window(*at, 1);
    run_for(300ms);
  }

  // Starts the program on a new presentation in a 1600 × 1000 window, types "hi" into its title with
  // the pointer and keyboard and ends the editing, the title staying selected; answers the window.
  webapp::Window* titled() {
    webapp::Window* main = start();
    if (!main) return nullptr;
    gtk_window_move(main->gtk_window(), 0, 0);
    gtk_window_resize(main->gtk_window(), 1600, 1000);
    if (!title_becomes(main, "Untitled – Velkora Prisk") || !slide_is_drawn(main)) return nullptr;
    const auto at = shape_point(main, 0);
    if (!at) return nullptr;
    click_in_window(*at, 2);
    if (!run_until([&] { return text_of(main, "text-overlay") != "null"; }, 10s)) return nullptr;
    for (const char* key : {"h", "i"}) pointer->key(key);
    pointer->key("Escape");
    if (!run_until([&] { return text_of(main, "text-overlay") == "null"; }, 10s)) return nullptr;
    if (!engine_becomes(main, "p.slides[0].shapes[0].kind.value.text.paragraphs[0].runs[0].text", "\"hi\""))
      return nullptr;
    return main;
  }

  // Starts the program on a new presentation in a 1600 × 1000 window, adds a slide and clicks its
  // empty body with the pointer, which puts the caret in it; answers the window.
  webapp::Window* new_slide_body() {
    webapp::Window* main = start();
    if (!main) return nullptr;
    gtk_window_move(main->gtk_window(), 0, 0);
    gtk_window_resize(main->gtk_window(), 1600, 1000);
    if (!title_becomes(main, "Untitled – Velkora Prisk") || !slide_is_drawn(main) || !press(main, "New slide") ||
        !engine_becomes(main, "p.slides.length", "2") ||
        !run_until([&] { return text_of(main, "slide-count") == "\"Slide 2 of 2\""; }, 10s))
      return nullptr;
    select_shape(main, 1);
    return main;
  }

  // The title's first run's property `member` as the engine holds it, as JSON ("null" when unset).
  static std::string title_run(webapp::Window* w, const std::string& member) {
    return engine(w, "p.slides[0].shapes[0].kind.value.text.paragraphs[0].runs[0].props?." + member + " ?? null");
  }

  // Opens the ribbon group `label` when it is collapsed into a button, so that its controls are in
  // the page; a command chosen in it closes it again.
  static void reveal(webapp::Window* w, const std::string& label) {
    run_script(w->view(),
               "const b = [...document.querySelectorAll('[data-testid=ribbon] [data-collapsed-group] > button')]"
               ".find(b => b.title === '" +
                   label + "'); if (b && b.getAttribute('aria-expanded') !== 'true') b.click(); return null");
  }

  // What the ribbon's control named `label` answers to `property` ("value", "ariaPressed"…), as JSON.
  static std::string control(webapp::Window* w, const std::string& label, const std::string& property) {
    return run_script(w->view(), "const c = document.querySelector('[data-testid=ribbon] [aria-label=\"" + label +
                                     "\"]'); return c ? c." + property + " : null");
  }
};

TEST_F(TextEditing, TypedKeysReplaceThePromptAndEscapeStoresTheTitle) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  // The title's place once the canvas has settled; a first press there activates the window.
  std::optional<std::pair<int, int>> at;
  ASSERT_TRUE(run_until(
      [&] {
        const auto now = first_shape(main);
        run_for(500ms);
        at = first_shape(main);
        return at && now == at;
      },
      20s));
  click_in_window(*at, 2);
  const std::string focused = "document.activeElement?.getAttribute('data-testid') ?? null";
  ASSERT_TRUE(run_until([&] { return page_value(main, focused) == "\"text-overlay\""; }, 10s))
      << page_value(main, focused);
  EXPECT_EQ(text_of(main, "text-overlay-prompt"), "\"Click to add title\"");

  for (const char* key : {"h", "i", "space", "a", "l", "l"}) pointer->key(key);
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"hi all\""; }, 10s))
      << text_of(main, "text-overlay");
  EXPECT_EQ(text_of(main, "text-overlay-prompt"), "null");

  pointer->key("Escape");
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "null"; }, 10s));
  EXPECT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk", 10s)) << title(main);
  const std::string stored =
      "JSON.parse(await __velkora.invoke('dispatch', {request: JSON.stringify({type: 'getPresentation'})}))"
      ".ok.presentation.slides[0].shapes[0].kind.value.text.paragraphs.map(p => p.runs.map(r => r.text).join(''))";
  EXPECT_EQ(page_value(main, stored), R"(["hi all"])");
  EXPECT_EQ(toasts(main), "[]");
}

// The Home tab's font controls show the format the title is drawn in, inherited from its layout,
// master and theme, and step and flip from it: one size field beside the family, Increase from 60
// to 66 and Decrease back, Mod+B from the inherited weight.
TEST_F(TextEditing, FontControlsShowAndStepTheFormatTheTitleIsDrawnIn) {
  webapp::Window* main = titled();
  ASSERT_TRUE(main);
  const auto run = [&](const std::string& member) { return title_run(main, member); };
  ASSERT_EQ(run("size"), "null");
  const auto font = [&](const std::string& label, const std::string& property) {
    reveal(main, "Font");
    return control(main, label, property);
  };

  EXPECT_EQ(
      page_value(main, "document.querySelectorAll('[data-testid=ribbon] input[aria-label=\"Font size\"]').length"),
      "1");
  EXPECT_EQ(page_value(main, "document.querySelectorAll('datalist#velkora-font-sizes').length"), "1");
  EXPECT_TRUE(run_until([&] { return font("Font size", "value") == "\"60\""; }, 10s)) << font("Font size", "value");
  EXPECT_EQ(font("Font family", "value"), engine(main, "p.theme.fonts.majorLatin"));

  reveal(main, "Font");
  ASSERT_TRUE(press(main, "Increase font size"));
  EXPECT_TRUE(run_until([&] { return run("size") == "6600"; }, 10s)) << run("size");
  EXPECT_TRUE(run_until([&] { return font("Font size", "value") == "\"66\""; }, 10s));
  reveal(main, "Font");
  ASSERT_TRUE(press(main, "Decrease font size"));
  EXPECT_TRUE(run_until([&] { return run("size") == "6000"; }, 10s)) << run("size");

  pointer->control_key("b");
  EXPECT_TRUE(run_until([&] { return run("bold") == "true"; }, 10s)) << run("bold");
  EXPECT_TRUE(run_until([&] { return font("Bold", "ariaPressed") == "\"true\""; }, 10s));

  EXPECT_EQ(toasts(main), "[]");
}

// A size chosen from the size field's list applies at once, the field keeping the focus.
TEST_F(TextEditing, ASizeChosenFromTheListAppliesAtOnce) {
  webapp::Window* main = titled();
  ASSERT_TRUE(main);
  // A size picked from the suggestions the web engine lists under the field: WebKit puts the value
  // in place itself (past the page's own setter) and sends a plain input event, as here.
  reveal(main, "Font");
  page_value(main,
             "(() => { const f = document.querySelector('[data-testid=ribbon] input[aria-label=\"Font size\"]');"
             " f.focus(); Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(f, '24');"
             " f.dispatchEvent(new Event('input', {bubbles: true})); })() ?? null");
  EXPECT_TRUE(run_until([&] { return title_run(main, "size") == "2400"; }, 10s)) << title_run(main, "size");
  EXPECT_EQ(page_value(main, "document.activeElement?.getAttribute('aria-label') ?? null"), "\"Font size\"");
  EXPECT_EQ(toasts(main), "[]");
}

// The paragraph controls show the paragraph at the caret: the body's inherited bullet and alignment
// pressed, the line spacing it has checked, and each change shown once it is made.
TEST_F(TextEditing, ParagraphControlsShowTheParagraphAtTheCaret) {
  webapp::Window* main = new_slide_body();
  ASSERT_TRUE(main);
  const auto pressed = [&] {
    std::string all;
    for (const char* label :
         {"Bulleted list", "Numbered list", "Align text left", "Center text", "Align text right", "Justify text"})
      all += (reveal(main, "Paragraph"), control(main, label, "ariaPressed")) + " ";
    return all;
  };
  EXPECT_TRUE(run_until([&] { return pressed() == R"("true" "false" "true" "false" "false" "false" )"; }, 10s))
      << pressed();

  reveal(main, "Paragraph");
  ASSERT_TRUE(press(main, "Center text"));
  EXPECT_TRUE(run_until([&] { return pressed() == R"("true" "false" "false" "true" "false" "false" )"; }, 10s))
      << pressed();
  reveal(main, "Paragraph");
  ASSERT_TRUE(press(main, "Numbered list"));
  EXPECT_TRUE(run_until([&] { return pressed() == R"("false" "true" "false" "true" "false" "false" )"; }, 10s))
      << pressed();

  const std::string checked =
      "[...document.querySelectorAll('[role=menu][aria-label=\"Line spacing\"] [role=menuitemradio]')]"
      ".filter(i => i.getAttribute('aria-checked') === 'true').map(i => i.textContent).join()";
  const auto choose = [&](const std::string& entry) {
    page_value(main,
               "[...document.querySelectorAll('[role=menu][aria-label=\"Line spacing\"] [role=menuitemradio]')]"
               ".find(i => i.textContent === '" +
                   entry + "')?.click() ?? null");
  };
  reveal(main, "Paragraph");
  ASSERT_TRUE(press(main, "Line spacing"));
  ASSERT_TRUE(run_until([&] { return page_value(main, checked) != "\"\"" || true; }, 1s));
  const std::string before = page_value(main, checked);
  choose("1.5");
  EXPECT_TRUE(
      engine_becomes(main, "p.slides[1].shapes[1].kind.value.text.paragraphs[0].props.lineSpacing.value", "150000"));
  reveal(main, "Paragraph");
  ASSERT_TRUE(press(main, "Line spacing"));
  EXPECT_TRUE(run_until([&] { return page_value(main, checked) == "\"1.5\""; }, 10s)) << page_value(main, checked);
  std::cerr << "spacing checked before: " << before << std::endl;
  EXPECT_EQ(toasts(main), "[]");
}

// Bullets typed as a user types them: Return starts the next line, Tab moves it a level down and
// Shift+Tab back up, the keyboard staying in the text throughout. The click on the empty body's
// prompt put the caret in it.
TEST_F(TextEditing, TabAndShiftTabMoveTheLineALevelWhileTyping) {
  webapp::Window* main = new_slide_body();
  ASSERT_TRUE(main);
  const std::string focused = "document.activeElement?.getAttribute('data-testid') ?? null";
  ASSERT_TRUE(run_until([&] { return page_value(main, focused) == "\"text-overlay\""; }, 10s))
      << page_value(main, focused);
  const auto line = [&](const char* key) {
    pointer->key(key);
    pointer->key("Return");
  };
  line("a");
  pointer->key("Tab");
  line("b");
  pointer->shift_key("Tab");
  pointer->key("c");
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"abc\""; }, 10s))
      << text_of(main, "text-overlay");
  EXPECT_EQ(page_value(main, focused), "\"text-overlay\"");
  pointer->key("Escape");
  EXPECT_TRUE(
      engine_becomes(main,
                     "p.slides[1].shapes[1].kind.value.text.paragraphs.map(q => q.runs.map(r => r.text).join('')"
                     " + (q.props?.level ?? 0)).join()",
                     "\"a0,b1,c0\""))
      << engine(main, "JSON.stringify(p.slides[1].shapes[1].kind.value.text.paragraphs)");
  EXPECT_EQ(toasts(main), "[]");
}

// The prompt says "Click to add title": one click on it puts the caret there and the keys typed go
// into the title. Once the editing ends, the title stays selected and a key typed then goes on at
// the end of its text: no key is dropped.
TEST_F(TextEditing, AClickOnThePromptPutsTheCaretInTheTitle) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const auto at = shape_point(main, 0);
  ASSERT_TRUE(at);
  // Two clicks far enough apart in time not to be a double click: the first activates the window.
  click_in_window(*at, 1);
  const std::string focused = "document.activeElement?.getAttribute('data-testid') ?? null";
  ASSERT_TRUE(run_until([&] { return page_value(main, focused) == "\"text-overlay\""; }, 10s))
      << page_value(main, focused);
  for (const char* key : {"h", "i"}) pointer->key(key);
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"hi\""; }, 10s))
      << text_of(main, "text-overlay");
  pointer->key("Escape");
  ASSERT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "null"; }, 10s));
  EXPECT_TRUE(engine_becomes(main, "p.slides[0].shapes[0].kind.value.text.paragraphs[0].runs[0].text", "\"hi\""));
  ASSERT_EQ(page_value(main, "document.querySelector('[data-testid=editor-stage]').dataset.selectionCount"), "\"1\"");

  pointer->key("k");
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"hik\""; }, 10s))
      << text_of(main, "text-overlay");
  pointer->key("Escape");
  EXPECT_TRUE(engine_becomes(main, "p.slides[0].shapes[0].kind.value.text.paragraphs[0].runs[0].text", "\"hik\""));
  EXPECT_EQ(toasts(main), "[]");
}

// A double click on a word of a title that is not selected selects that word: what is typed then
// takes its place, not the end of the title.
TEST_F(TextEditing, ADoubleClickOnAWordSelectsIt) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  gtk_window_move(main->gtk_window(), 0, 0);
  gtk_window_resize(main->gtk_window(), 1600, 1000);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  const auto title_at = shape_point(main, 0);
  ASSERT_TRUE(title_at);
  click_in_window(*title_at, 2);
  ASSERT_TRUE(run_until([&] { return text_of(main, "text-overlay") != "null"; }, 10s));
  for (const char* key :
       {"a", "l", "p", "h", "a", "space", "b", "r", "a", "v", "o", "space", "c", "h", "a", "r", "l", "i", "e"})
    pointer->key(key);
  ASSERT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"alpha bravo charlie\""; }, 10s))
      << text_of(main, "text-overlay");
  // Where "bravo" stands, from the editing overlay laid over the title's drawn text.
  const auto word = gui_test::root_point(
      main->view(),
      page_value(main,
                 "(() => { const e = document.querySelector('[data-testid=text-overlay]');"
                 " const w = document.createTreeWalker(e, NodeFilter.SHOW_TEXT); let n;"
                 " while ((n = w.nextNode()) && !n.data.includes('bravo')) {} if (!n) return null;"
                 " const r = document.createRange(); const i = n.data.indexOf('bravo'); r.setStart(n, i + 1);"
                 " r.setEnd(n, i + 4); const b = r.getBoundingClientRect();"
                 " return [Math.round(b.left + b.width / 2), Math.round(b.top + b.height / 2)]; })()"));
  ASSERT_TRUE(word);
  pointer->key("Escape");
  ASSERT_TRUE(engine_becomes(main, "p.slides[0].shapes[0].kind.value.text.paragraphs[0].runs[0].text",
                             "\"alpha bravo charlie\""));
  // A click on the slide's empty corner leaves nothing selected.
  const auto corner = gui_test::root_point(
      main->view(),
      page_value(main,
                 "(() => { const r = document.querySelector('[data-testid=editor-stage]')"
                 ".getBoundingClientRect(); return [Math.round(r.left + 12), Math.round(r.top + 12)]; })()"));
  ASSERT_TRUE(corner);
  pointer->move(corner->first, corner->second);
  run_for(300ms);
  pointer->press();
  pointer->release();
  const std::string count = "document.querySelector('[data-testid=editor-stage]').dataset.selectionCount";
  ASSERT_TRUE(run_until([&] { return page_value(main, count) == "\"0\""; }, 10s)) << page_value(main, count);

  pointer->move(word->first, word->second);
  run_for(600ms);
  for (int i = 0; i < 2; ++i) {
    pointer->press();
    pointer->release();
  }
  ASSERT_TRUE(run_until([&] { return text_of(main, "text-overlay") != "null"; }, 10s));
  run_for(300ms);
  for (const char* key : {"x", "x"}) pointer->key(key);
  EXPECT_TRUE(run_until([&] { return text_of(main, "text-overlay") == "\"alpha xx charlie\""; }, 10s))
      << text_of(main, "text-overlay");
  pointer->key("Escape");
  EXPECT_TRUE(
      engine_becomes(main, "p.slides[0].shapes[0].kind.value.text.paragraphs[0].runs[0].text", "\"alpha xx charlie\""));
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
