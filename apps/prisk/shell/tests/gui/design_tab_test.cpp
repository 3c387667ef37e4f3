// The Design tab, the Format Background pane and the master view in the editor's own window: a
// built-in theme chosen from the thumbnails of the themes gallery, a pattern set as the slide's
// background from the pane, and a layout inserted from the Slide Master tab, each kept by the engine.
#include <string>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const byText = (s, text) => [...document.querySelectorAll(s)].find(e => e.textContent === text);"
    "const stored = async () => JSON.parse(await __velkora.invoke('dispatch',"
    " {request: JSON.stringify({type: 'getPresentation'})})).ok.presentation;";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool becomes(webapp::Window* w, std::string_view body, std::string_view wanted) {
  return run_until([&] { return act(w, body) == wanted; }, 10s);
}

TEST_F(RealPage, AThemeIsChosenFromItsThumbnailAndAPatternBecomesTheBackground) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  act(main, "byText('[role=tab]', 'Design').click(); return null");
  // The eight themes' thumbnails, each drawn (a canvas, or the picture kept of one), Office chosen;
  // the variants beside them may have gone into their group's button in a narrow ribbon.
  ASSERT_TRUE(becomes(main,
                      "return document.querySelectorAll('[role=group][aria-label=Themes] [data-gallery-item]"
                      " [data-testid=theme-thumb] :is(canvas, img)').length",
                      "8"));
  EXPECT_EQ(act(main, "return q('[data-gallery-item][aria-pressed=true]')?.getAttribute('aria-label')"), "\"Office\"");
  act(main, "q('[data-gallery-item][aria-label=Harbor]').click(); return null");
  EXPECT_TRUE(becomes(main, "return (await stored()).theme.name", "\"Harbor\""));
  EXPECT_TRUE(
      becomes(main, "return q('[data-gallery-item][aria-pressed=true]')?.getAttribute('aria-label')", "\"Harbor\""));
  ASSERT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk")) << title(main);

  // Format Background → Pattern fill → Dark vertical.
  act(main, "q('button[aria-label=\"Format Background\"]').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=bg-target]')?.textContent", "\"Current slide\""));
  act(main, "q('[data-testid=bg-kind-pattern]').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=bg-pattern]') !== null", "true"));
  act(main, "q('[data-testid=bg-pattern-dkVert]').click(); return null");
  EXPECT_TRUE(becomes(main, "return (await stored()).slides[0].background?.value?.preset ?? null", "\"dkVert\""));
  EXPECT_EQ(act(main, "return q('[data-testid=bg-pattern-dkVert]').getAttribute('aria-pressed')"), "\"true\"");
  EXPECT_TRUE(slide_is_drawn(main));
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(RealPage, TheMasterViewListsTheLayoutsAndInsertsOne) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  act(main, "byText('[role=tab]', 'View').click(); return null");
  act(main, "q('button[aria-label=\"Slide Master\"]').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=master-panel]') !== null", "true"));
  EXPECT_EQ(
      act(main, "return [...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].map(t => t.textContent)"),
      R"(["File","Slide Master","Home","View"])");
  // The master, then every layout the engine holds, each drawn.
  const std::string items = "[...document.querySelectorAll('[data-testid=master-thumb]')]";
  EXPECT_TRUE(becomes(main,
                      "const keys = " + items +
                          ".map(i => i.dataset.target); const layouts = (await stored()).layouts.map(l => 'layout:' + "
                          "l.kind); return JSON.stringify(keys) === JSON.stringify(['master', ...layouts]) && " +
                          items + ".every(i => i.querySelector('canvas'))",
                      "true"));
  EXPECT_EQ(act(main, "return q('[data-testid=master-thumb][data-target=master]').title"), "\"Slide master\"");

  act(main, "q('button[aria-label=\"Insert Layout\"]').click(); return null");
  EXPECT_TRUE(becomes(main, "return (await stored()).layouts.at(-1).kind", "\"custom:Custom Layout\""));
  EXPECT_TRUE(becomes(main, "return q('[data-testid=master-thumb][aria-current=true]')?.dataset.target",
                      "\"layout:custom:Custom Layout\""));
  EXPECT_TRUE(slide_is_drawn(main));

  act(main, "q('button[aria-label=\"Close Master View\"]').click(); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=master-panel]') === null", "true"));
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
