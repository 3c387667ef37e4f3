// The ribbon in the real window at the sizes users meet (1200 × 800 and 1600 × 1000): no control of
// any tab is cut off by the toolbar, colour pickers and menus open inside the window over the
// ribbon's edge, a tooltip gives way to the popup its control opened, and the tabs hold what they
// should: the Slide Show tab's switches, the Insert tab's header and footer, the contextual tabs'
// colours, Tab in master view, the shape's context menu and the grid's widest spacing.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "page_driver.hpp"
#include "pointer.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{1200, 800}, {1600, 1000}};

std::string size_name(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// The page's helpers for the scripts below.
constexpr const char* kHelpers =
    "const q = s => document.querySelector(s);"
    " const ribbonButton = l => q('[data-testid=ribbon] button[aria-label=\"' + l + '\"]');"
    " const tab = n => [...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].find(t => t.textContent === "
    "n);";

class Ribbon : public gui_test::RealPage {
 protected:
  void SetUp() override {
    RealPage::SetUp();
    std::string why;
    pointer = gui_test::Pointer::open(why);
    ASSERT_TRUE(pointer) << why;
  }

  // "main" with `deck`, at the top-left corner with its page `size` CSS pixels large, once a slide is drawn.
  webapp::Window* open_at(const std::string& deck, Size size) {
    webapp::Window* w = start({corpus_deck(deck)});
    if (!w || !title_becomes(w, deck + " – Velkora Prisk") || !slide_is_drawn(w)) return nullptr;
    gtk_window_move(w->gtk_window(), 0, 0);
    const auto inner = [&] { return js(w, "return innerWidth + 'x' + innerHeight"); };
    const std::string wanted = "\"" + size_name(size) + "\"";
    gtk_window_resize(w->gtk_window(), size.width, size.height);
    run_until([&] { return inner() == wanted; }, 5s);
    // Whatever the window draws around its view is added once.
    int in_w = 0, in_h = 0;
    if (std::sscanf(inner().c_str(), "\"%dx%d\"", &in_w, &in_h) == 2 && (in_w != size.width || in_h != size.height)) {
      int outer_w = 0, outer_h = 0;
      gtk_window_get_size(w->gtk_window(), &outer_w, &outer_h);
      gtk_window_resize(w->gtk_window(), outer_w + size.width - in_w, outer_h + size.height - in_h);
      run_until([&] { return inner() == wanted; }, 5s);
    }
    run_for(300ms);
    return inner() == wanted ? w : nullptr;
  }

  static std::string js(webapp::Window* w, const std::string& body) {
    return run_script(w->view(), std::string(kHelpers) + body);
  }

  // Waits (10 s at most) until the script answers `wanted`; answers whether it did.
  static bool becomes(webapp::Window* w, const std::string& body, const std::string& wanted) {
    return run_until([&] { return js(w, body) == wanted; }, 10s);
  }

  // Moves the real pointer to the page point the script answers as "[x,y]"; false when it answers none.
  bool point_at(webapp::Window* w, const std::string& where) {
    const auto at = gui_test::root_point(w->view(), js(w, where));
    if (!at) return false;
    pointer->move(at->first, at->second);
    run_for(150ms);
    return true;
  }

  bool click(webapp::Window* w, const std::string& where, unsigned button = 1) {
    if (!point_at(w, where)) return false;
    pointer->press(button);
    pointer->release(button);
    run_for(300ms);
    return true;
  }

  static std::string centre_of(const std::string& element) {
    return "const e = " + element +
           "; if (!e) return null; const r = e.getBoundingClientRect();"
           " return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)]";
  }

  // A point of the stage's shape that `pick` finds among its shapes (`ns`), where the canvas hits
  // that shape, as "[x,y]" in the page; null when there is none.
  static std::string shape_point(const std::string& pick) {
    return "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]'));"
           " const ns = s?.find('.shape') ?? []; const n = " +
           pick +
           "; if (!n) return null; const c = s.container().getBoundingClientRect(); const r = n.getClientRect();"
           " for (const fy of [0.5, 0.3, 0.7, 0.15, 0.85]) for (const fx of [0.5, 0.3, 0.7, 0.15, 0.85]) {"
           "   const at = {x: r.x + r.width * fx, y: r.y + r.height * fy}; const hit = s.getIntersection(at);"
           "   if (hit && (hit === n || n.isAncestorOf(hit))) return [Math.round(c.left + at.x), Math.round(c.top + "
           "at.y)];"
           " } return null";
  }

  // Selects the `index`-th shape of the slide with the pointer; answers whether it is the only one selected.
  // (A first click may only give the window the pointer: it is clicked again until the shape is selected.)
  bool select_shape(webapp::Window* w, int index) {
    const std::string where = shape_point("ns[" + std::to_string(index) + "]");
    return run_until(
        [&] {
          return click(w, where) &&
                 js(w, "return q('[data-testid=editor-stage]')?.dataset.selectionCount ?? null") == "\"1\"";
        },
        20s);
  }

  std::optional<gui_test::Pointer> pointer;
};

// The controls of the shown tab that the toolbar cuts off (outside its box), as a JSON list.
constexpr const char* kClipped =
    "const bar = q('[data-testid=ribbon-panel] [role=toolbar]'); if (!bar) return 'no toolbar';"
    " const b = bar.getBoundingClientRect(); const out = [];"
    " for (const e of bar.querySelectorAll('button, input, select, label, [data-testid=transition-sound]')) {"
    "   const r = e.getBoundingClientRect(); if (r.width === 0 || r.height === 0) continue;"
    "   if (r.left < b.left - 0.5 || r.right > b.right + 0.5 || r.top < b.top - 0.5 || r.bottom > b.bottom + 0.5)"
    "     out.push((e.getAttribute('aria-label') || e.textContent.trim()).slice(0, 24) + ' ' +"
    "       [r.left, r.top, r.right, r.bottom].map(Math.round).join(','));"
    " } return JSON.stringify(out)";

class RibbonAt : public Ribbon, public ::testing::WithParamInterface<Size> {};

INSTANTIATE_TEST_SUITE_P(WindowSizes, RibbonAt, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return size_name(info.param); });

TEST_P(RibbonAt, NoTabCutsOffAControl) {
  {
    webapp::Window* main = open_at("shp-shapes.pptx", GetParam());
    ASSERT_TRUE(main);
    // Nothing selected, then each kind of shape on the first slide: the title, the picture, the table
    // and the chart bring their own tabs.
    for (int shape = -1; shape < 5; ++shape) {
      if (shape >= 0)
        ASSERT_TRUE(select_shape(main, shape))
            << "shape " << shape << " at " << js(main, shape_point("ns[" + std::to_string(shape) + "]")) << ": "
            << js(main,
                  "return JSON.stringify([q('[data-testid=editor-stage]')?.dataset.selectionCount,"
                  " [...document.querySelectorAll('[role=dialog], [role=menu], [data-testid$=pane]')]"
                  ".map(e => e.getAttribute('aria-label') ?? e.dataset.testid)])");
      const std::string tabs =
          js(main,
             "return [...document.querySelectorAll('[data-testid=ribbon] [role=tab]:not([aria-haspopup])')]"
             ".map(t => t.textContent).join('|')");
      std::vector<std::string> names;
      for (std::size_t from = 1, bar; from < tabs.size() - 1; from = bar + 1) {
        bar = tabs.find('|', from);
        if (bar == std::string::npos) bar = tabs.size() - 1;
        names.push_back(tabs.substr(from, bar - from));
      }
      for (const std::string& name : names) {
        js(main, "tab('" + name + "')?.click(); return null");
        std::string clipped;
        run_until(
            [&] {
              clipped = js(main, kClipped);
              return clipped == "\"[]\"";
            },
            3s);
        EXPECT_EQ(clipped, "\"[]\"") << "on " << name << " with shape " << shape;
      }
    }
  }
}

TEST_P(RibbonAt, NoTabOfTheMasterViewCutsOffAControl) {
  webapp::Window* main = open_at("shp-shapes.pptx", GetParam());
  ASSERT_TRUE(main);
  js(main, "tab('View').click(); return null");
  ASSERT_TRUE(press(main, "Slide Master"));
  ASSERT_TRUE(becomes(main, "return !!q('[data-testid=master-level]')", "true"));
  const std::string tabs =
      js(main,
         "return [...document.querySelectorAll('[data-testid=ribbon] [role=tab]:not([aria-haspopup])')]"
         ".map(t => t.textContent).join('|')");
  ASSERT_NE(tabs.find("Slide Master"), std::string::npos) << tabs;
  std::vector<std::string> names;
  for (std::size_t from = 1, bar; from < tabs.size() - 1; from = bar + 1) {
    bar = tabs.find('|', from);
    if (bar == std::string::npos) bar = tabs.size() - 1;
    names.push_back(tabs.substr(from, bar - from));
  }
  for (const std::string& name : names) {
    js(main, "tab('" + name + "')?.click(); return null");
    std::string clipped;
    run_until(
        [&] {
          clipped = js(main, kClipped);
          return clipped == "\"[]\"";
        },
        3s);
    EXPECT_EQ(clipped, "\"[]\"") << "on " << name;
  }
}

// Where the open colour picker lies, and whether the middle of its theme grid is its own (not cut
// off by the ribbon or drawn past the window's edge): "inside" or what is wrong.
std::string picker_state(webapp::Window* w, const std::string& label) {
  return run_script(
      w->view(), "const p = document.querySelector('[role=dialog][aria-label=\"" + label +
                     "\"]'); if (!p) return 'closed';"
                     " const r = p.getBoundingClientRect(); if (r.left < 4 || r.top < 0 || r.right > innerWidth - 4 ||"
                     " r.bottom > innerHeight) return 'outside ' + [r.left, r.top, r.right, r.bottom].map(Math.round);"
                     " const grid = p.querySelector('[role=group]').getBoundingClientRect();"
                     " const hit = document.elementFromPoint(grid.x + grid.width / 2, grid.y + grid.height / 2);"
                     " return p.contains(hit) ? 'inside' : 'covered by ' + (hit?.tagName ?? 'nothing')");
}

TEST_P(RibbonAt, ColourPickersOpenWholeInsideTheWindow) {
  {
    webapp::Window* main = open_at("shp-shapes.pptx", GetParam());
    ASSERT_TRUE(main);
    ASSERT_TRUE(select_shape(main, 0));

    // Shape Format › Shape fill.
    js(main, "tab('Shape Format').click(); return null");
    ASSERT_TRUE(becomes(main, "return !!ribbonButton('Shape fill')", "true"));
    js(main, "ribbonButton('Shape fill').click(); return null");
    std::string state;
    run_until([&] { return (state = picker_state(main, "Shape fill")) == "\"inside\""; }, 5s);
    EXPECT_EQ(state, "\"inside\"") << "Shape Format › Shape fill";
    js(main, "ribbonButton('Shape fill').click(); return null");

    // Home › Drawing › Shape fill: the Drawing group may be folded up into a button.
    js(main, "tab('Home').click(); return null");
    ASSERT_TRUE(becomes(main,
                        "const fill = ribbonButton('Shape fill'); if (fill) { fill.click(); return true }"
                        " const d = [...document.querySelectorAll('[data-collapsed-group] > button')]"
                        ".find(b => b.textContent === 'Drawing'); if (d && d.getAttribute('aria-expanded') !== 'true')"
                        " d.click(); return false",
                        "true"));
    run_until([&] { return (state = picker_state(main, "Shape fill")) == "\"inside\""; }, 5s);
    EXPECT_EQ(state, "\"inside\"") << "Home › Drawing › Shape fill";
    js(main, "document.body.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true})); return null");

    // Design › Format Background: the pane at the window's right edge and its colour.
    js(main, "tab('Design').click(); return null");
    ASSERT_TRUE(
        becomes(main,
                "const pane = q('[data-testid=bg-pane]'); if (!pane) { ribbonButton('Format Background')?.click();"
                " return false } const solid = q('[data-testid=bg-kind-solid]'); if (!solid.checked)"
                " solid.click(); const c = pane.querySelector('button[aria-label=Color]'); if (!c) return false;"
                " c.click(); return true",
                "true"));
    run_until([&] { return (state = picker_state(main, "Color")) == "\"inside\""; }, 5s);
    EXPECT_EQ(state, "\"inside\"") << "Format Background › Color";
  }
}

// Whether GTK shows a tooltip of the window.
bool tooltip_shown() {
  bool shown = false;
  GList* all = gtk_window_list_toplevels();
  for (GList* at = all; at; at = at->next) {
    GtkWidget* window = GTK_WIDGET(at->data);
    if (std::string(G_OBJECT_TYPE_NAME(window)) == "GtkTooltipWindow" && gtk_widget_get_visible(window)) shown = true;
  }
  g_list_free(all);
  return shown;
}

TEST_F(Ribbon, ATooltipGivesWayToThePopupItsButtonOpened) {
  webapp::Window* main = open_at("shp-shapes.pptx", kSizes[0]);
  ASSERT_TRUE(main);
  const std::string layout = centre_of("ribbonButton('Layout')");
  // The pointer rests on Home › Layout until its tooltip shows.
  ASSERT_TRUE(click(main, centre_of("q('[data-testid=canvas-area]')")));
  ASSERT_TRUE(point_at(main, layout));
  const auto nudge = [&](int dx) {
    const auto at = gui_test::root_point(main->view(), js(main, layout));
    ASSERT_TRUE(at);
    pointer->move(at->first + dx, at->second);
  };
  nudge(1);
  ASSERT_TRUE(run_until(tooltip_shown, 10s)) << "no tooltip over Layout";

  // Pressed, it opens its gallery; the pointer moving on over the button brings no tooltip back.
  pointer->press();
  pointer->release();
  ASSERT_TRUE(becomes(main, "return ribbonButton('Layout').getAttribute('aria-expanded')", "\"true\""));
  for (int dx : {2, 3, 2, 1}) {
    nudge(dx);
    run_for(400ms);
  }
  EXPECT_FALSE(run_until(tooltip_shown, 1500ms)) << "the tooltip came back over the gallery";

  // Closed, and the pointer gone and back: the button has its tooltip again.
  pointer->key("Escape");
  ASSERT_TRUE(becomes(main, "return ribbonButton('Layout').getAttribute('aria-expanded')", "\"false\""));
  ASSERT_TRUE(point_at(main, centre_of("q('[data-testid=canvas-area]')")));
  run_for(500ms);
  ASSERT_TRUE(point_at(main, layout));
  nudge(1);
  EXPECT_TRUE(run_until(tooltip_shown, 10s)) << "Layout lost its tooltip";
  EXPECT_EQ(js(main, "return ribbonButton('Layout').title"), "\"Layout\"");
}

TEST_F(Ribbon, SlideShowAndInsertTabsHoldTheirControls) {
  webapp::Window* main = open_at("shp-shapes.pptx", kSizes[1]);
  ASSERT_TRUE(main);
  js(main, "tab('Slide Show').click(); return null");
  ASSERT_TRUE(becomes(main, "return !!ribbonButton('Hide slide')", "true"));
  // The switches show the deck's show settings and change one flag each.
  const std::string checks =
      "return ['Play Narrations', 'Use Timings', 'Show Media Controls'].map(n => [...document.querySelectorAll("
      "'[data-testid=ribbon] label')].find(l => l.textContent === n)?.querySelector('input').checked ?? null)";
  EXPECT_EQ(js(main, checks), "[true,true,true]");
  js(main,
     "[...document.querySelectorAll('[data-testid=ribbon] label')].find(l => l.textContent === 'Use Timings')"
     ".querySelector('input').click(); return null");
  EXPECT_TRUE(
      engine_becomes(main, "p.showSettings.useTimings + ' ' + p.showSettings.withoutNarration", "\"false false\""))
      << engine(main, "JSON.stringify(p.showSettings ?? null)");
  EXPECT_TRUE(becomes(main, checks, "[true,false,true]"));
  js(main, "ribbonButton('Hide slide').click(); return null");
  EXPECT_TRUE(engine_becomes(main, "p.slides.map(s => !!s.hidden).join()", "\"true,false\""));
  EXPECT_TRUE(becomes(main, "return ribbonButton('Hide slide').getAttribute('aria-pressed')", "\"true\""));

  // Insert: Header & Footer… opens its dialog; Link and Action are large buttons.
  js(main, "tab('Insert').click(); return null");
  ASSERT_TRUE(becomes(main, "return !!ribbonButton('Header & Footer…')", "true"));
  EXPECT_EQ(js(main, "return ['Link', 'Action'].map(l => Math.round(ribbonButton(l).getBoundingClientRect().height))"),
            "[48,48]");
  ASSERT_TRUE(press(main, "Header & Footer…"));
  EXPECT_TRUE(becomes(main, "return q('[role=dialog] h2')?.textContent ?? null", "\"Header and Footer\""));
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(Ribbon, ContextualTabsTakeTheirSetsColours) {
  webapp::Window* main = open_at("shp-shapes.pptx", kSizes[1]);
  ASSERT_TRUE(main);
  const std::string header = "return getComputedStyle(q('[data-testid=ribbon-context-header]')).backgroundColor";
  // The title (Drawing Tools), the picture, the table and the chart.
  const std::pair<int, const char*> cases[] = {{0, "\"rgb(180, 83, 9)\""},
                                               {2, "\"rgb(124, 58, 237)\""},
                                               {3, "\"rgb(15, 118, 110)\""},
                                               {4, "\"rgb(21, 128, 61)\""}};
  for (const auto& [shape, colour] : cases) {
    ASSERT_TRUE(select_shape(main, shape)) << shape;
    EXPECT_TRUE(becomes(main, header, colour)) << "shape " << shape << ": " << js(main, header);
  }
}

TEST_F(Ribbon, TabInMasterViewStepsTheMastersTextLevel) {
  webapp::Window* main = open_at("shp-shapes.pptx", kSizes[1]);
  ASSERT_TRUE(main);
  js(main, "tab('View').click(); return null");
  ASSERT_TRUE(press(main, "Slide Master"));
  ASSERT_TRUE(becomes(main, "return !!q('[data-testid=master-level]')", "true"));
  // The master itself, then its body placeholder (the tallest shape) with the pointer.
  js(main, "q('[data-testid=master-thumb]').click(); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=master-thumb]').getAttribute('aria-current')", "\"true\""));
  run_for(500ms);
  ASSERT_TRUE(click(
      main,
      shape_point(
          "ns.reduce((a, b) => (b.getClientRect().height > (a?.getClientRect().height ?? 0) ? b : a), undefined)")));
  ASSERT_TRUE(becomes(main, "return q('[data-testid=editor-stage]')?.dataset.selectionCount ?? null", "\"1\""));
  const std::string level = "return q('[data-testid=master-level]').value";
  EXPECT_EQ(js(main, level), "\"\"");
  pointer->key("Tab");
  EXPECT_TRUE(becomes(main, level, "\"0\"")) << js(main, level);
  pointer->key("Tab");
  EXPECT_TRUE(becomes(main, level, "\"1\"")) << js(main, level);
}

TEST_F(Ribbon, TheShapeMenuListsItsItemsInOrder) {
  webapp::Window* main = open_at("shp-shapes.pptx", kSizes[1]);
  ASSERT_TRUE(main);
  ASSERT_TRUE(select_shape(main, 0));
  ASSERT_TRUE(click(main, shape_point("ns[0]"), 3));
  ASSERT_TRUE(becomes(main, "return !!q('[role=menu] [role=menuitem]')", "true"));
  EXPECT_EQ(js(main,
               "return [...q('[role=menu]').children].map(e => e.getAttribute('role') === 'separator' ? '—' :"
               " e.querySelector('span').textContent).join('|')"),
            "\"Cut|Copy|Paste|Duplicate|Delete|—|Edit text|Edit Points|—|Bring to front|Bring forward|Send backward|"
            "Send to back|—|Group|Ungroup|—|Edit alt text…|Format shape…|Size and Position…|Text Options…\"");
}

TEST_F(Ribbon, TheGridCanBeTwoInchesWide) {
  webapp::Window* main = open_at("shp-shapes.pptx", kSizes[1]);
  ASSERT_TRUE(main);
  js(main, "tab('View').click(); return null");
  ASSERT_TRUE(press(main, "Grid and Guides…"));
  ASSERT_TRUE(becomes(main, "return !!q('[data-testid=grid-spacing]')", "true"));
  EXPECT_EQ(js(main, "return [...q('[data-testid=grid-spacing]').options].at(-1).textContent"), "\"2 in\"");
  js(main,
     "const s = q('[data-testid=grid-spacing]');"
     " Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(s, '1828800');"
     " s.dispatchEvent(new Event('change', {bubbles: true})); return null");
  press_dialog_button(main, "OK");
  EXPECT_TRUE(engine_becomes(main, "p.view.gridSpacing", "1828800")) << engine(main, "JSON.stringify(p.view ?? null)");
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
