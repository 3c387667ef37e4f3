// The link, action and custom-show dialogs in the editor's own window: Mod+K links the selected
// shapes to a typed address (Escape sends nothing), Insert's Action turns that into "next slide" and
// then removes it, and the Slide Show tab's Custom Shows… defines a show of the first slide.
#include <string>
#include <string_view>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// Page helpers: an element by selector, a form field of the open dialog by its label's text, a
// value typed or chosen as React hears it, and a key pressed on the window.
constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const labelled = (text) => [...q('[role=dialog]').querySelectorAll('label')]"
    "  .find(l => l.textContent.trim().startsWith(text)).querySelector('input');"
    "const type = (input, text) => {"
    "  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);"
    "  input.dispatchEvent(new Event('input', {bubbles: true})); };"
    "const pick = (select, value) => {"
    "  Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(select, value);"
    "  select.dispatchEvent(new Event('change', {bubbles: true})); };"
    "const key = (k, ctrlKey = false) =>"
    "  window.dispatchEvent(new KeyboardEvent('keydown', {key: k, ctrlKey, bubbles: true}));";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool is(webapp::Window* w, std::string_view expression, std::string_view wanted) {
  return run_until([&] { return act(w, "return " + std::string(expression)) == wanted; }, 10s);
}

bool heading_becomes(webapp::Window* w, std::string_view wanted) {
  return is(w, "q('[role=dialog] h2')?.textContent ?? null", wanted);
}

// The click actions of the first slide's shapes, as "kind:detail" each.
constexpr std::string_view actions =
    "JSON.stringify(p.slides[0].shapes.map(s => s.clickAction ? s.clickAction.target.kind + ':' +"
    " (typeof s.clickAction.target.value === 'string' ? s.clickAction.target.value"
    " : s.clickAction.target.value?.kind ?? '') : null))";

class LinkDialogs : public RealPage {
 protected:
  webapp::Window* opened() {
    webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
    if (!main || !title_becomes(main, "shp-picture.pptx – Velkora Prisk") || !slide_is_drawn(main)) return nullptr;
    return main;
  }
};

TEST_F(LinkDialogs, LinkAndActionSetAndRemoveTheShapesClickAction) {
  webapp::Window* main = opened();
  ASSERT_TRUE(main);
  act(main, "key('a', true); return null");
  ASSERT_TRUE(
      is(main, "q('[data-testid=slide-view] [data-testid=editor-stage]')?.dataset.selectionCount ?? null", "\"2\""));

  // Escape leaves the deck as it was; OK links both pictures to the typed address.
  const std::string before = engine(main, "JSON.stringify(p)");
  act(main, "key('k', true); return null");
  ASSERT_TRUE(heading_becomes(main, "\"Insert Hyperlink\"")) << dialog_heading(main);
  act(main,
      "q('[role=dialog]').dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape', bubbles: true}));"
      " return null");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_EQ(engine(main, "JSON.stringify(p)"), before);

  act(main, "key('k', true); return null");
  ASSERT_TRUE(heading_becomes(main, "\"Insert Hyperlink\"")) << dialog_heading(main);
  act(main, "type(labelled('Address'), 'example.com'); return null");
  press_dialog_button(main, "OK");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_TRUE(engine_becomes(main, actions, R"("[\"url:https://example.com\",\"url:https://example.com\"]")"))
      << engine(main, actions);

  // Insert's Action: the address becomes "next slide", then None removes the action.
  open_tab(main, "Insert");
  ASSERT_TRUE(press(main, "Action"));
  ASSERT_TRUE(heading_becomes(main, "\"Action Settings\"")) << dialog_heading(main);
  EXPECT_EQ(act(main, "return q('[role=dialog] select').value"), "\"url\"");
  act(main, "pick(q('[role=dialog] select'), 'next'); return null");
  press_dialog_button(main, "OK");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_TRUE(engine_becomes(main, actions, R"("[\"slide:next\",\"slide:next\"]")")) << engine(main, actions);

  ASSERT_TRUE(press(main, "Action"));
  ASSERT_TRUE(heading_becomes(main, "\"Action Settings\"")) << dialog_heading(main);
  act(main, "labelled('None').click(); return null");
  press_dialog_button(main, "OK");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_TRUE(engine_becomes(main, actions, "\"[null,null]\"")) << engine(main, actions);
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(LinkDialogs, CustomShowsDefinesAShowOfTheFirstSlide) {
  webapp::Window* main = opened();
  ASSERT_TRUE(main);
  open_tab(main, "Slide Show");
  ASSERT_TRUE(press(main, "Custom Slide Show"));
  ASSERT_TRUE(is(main,
                 "!![...document.querySelectorAll('[role^=menuitem]')].find(i => i.textContent === 'Custom Shows…')",
                 "true"));
  act(main,
      "[...document.querySelectorAll('[role^=menuitem]')].find(i => i.textContent === 'Custom Shows…').click();"
      " return null");
  ASSERT_TRUE(heading_becomes(main, "\"Custom Shows\"")) << dialog_heading(main);
  press_dialog_button(main, "New…");
  ASSERT_TRUE(heading_becomes(main, "\"Define Custom Show\"")) << dialog_heading(main);
  EXPECT_EQ(act(main, "return labelled('Slide show name:').value"), "\"Custom Show 1\"");
  act(main, "type(labelled('Slide show name:'), 'Harbour walk'); labelled('1.').click(); return null");
  press_dialog_button(main, "Add »");
  EXPECT_TRUE(is(main, "q('[data-testid=custom-show-slides]').children.length", "1"));
  press_dialog_button(main, "OK");
  EXPECT_TRUE(heading_becomes(main, "\"Custom Shows\"")) << dialog_heading(main);
  EXPECT_TRUE(engine_becomes(main,
                             "JSON.stringify((p.customShows ?? []).map(s => [s.name, s.slideIds.length,"
                             " s.slideIds[0] === p.slides[0].id]))",
                             R"("[[\"Harbour walk\",1,true]]")"))
      << engine(main, "JSON.stringify(p.customShows ?? null)");
  EXPECT_EQ(act(main, "return q('[data-testid=custom-show-list]').textContent"), "\"Harbour walk\"");
  press_dialog_button(main, "Close");
  EXPECT_TRUE(heading_becomes(main, "null")) << dialog_heading(main);
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
