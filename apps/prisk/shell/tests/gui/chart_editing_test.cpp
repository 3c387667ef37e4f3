// Chart editing in the editor's own window: a chart inserted from the Insert tab, its type changed
// and its data edited through the chart tabs and dialogs, and the format pane opened.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// Page helpers: the element of a selector clicked, a text field typed into as React hears it,
// and the wait for an element.
constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const byText = (s, text) => [...document.querySelectorAll(s)].find(e => e.textContent === text);"
    "const type = (input, text) => {"
    "  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);"
    "  input.dispatchEvent(new Event('input', {bubbles: true})); };";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool shows(webapp::Window* w, std::string_view selector) {
  return run_until([&] { return act(w, "return q('" + std::string(selector) + "') !== null") == "true"; }, 10s);
}

// The pixels of the window's snapshot within the element's box that are near `rgb`, or -1 without
// a box or a snapshot.
int pixels_near(webapp::Window* w, std::string_view selector, std::uint32_t rgb) {
  const auto tally = gui_test::tally_pixels(w->view(), selector, [rgb](std::uint32_t pixel) {
    bool near = true;
    for (int shift = 0; shift < 24; shift += 8)
      near = near && std::abs(static_cast<int>((pixel >> shift) & 0xff) - static_cast<int>((rgb >> shift) & 0xff)) <= 8;
    return near;
  });
  return tally ? static_cast<int>(tally->wanted) : -1;
}

TEST_F(RealPage, AChartIsInsertedTurnedIntoADoughnutAndItsDataEdited) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));

  // Insert → Chart → Pie → OK.
  act(main, "byText('[role=tab]', 'Insert').click(); return null");
  ASSERT_TRUE(shows(main, "button[aria-label=Chart]"));
  act(main, "q('button[aria-label=Chart]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=insert-chart-dialog]"));
  // The dialog's pictures are drawn in the window: the preview and the chosen preset's thumbnail
  // show the first series' blue.
  constexpr std::uint32_t kFirstSeries = 0x4472C4;
  EXPECT_TRUE(run_until([&] { return pixels_near(main, "[data-testid=chart-type-preview]", kFirstSeries) > 500; }, 10s))
      << pixels_near(main, "[data-testid=chart-type-preview]", kFirstSeries);
  EXPECT_TRUE(run_until([&] { return pixels_near(main, "[data-preset=colClustered]", kFirstSeries) > 10; }, 10s))
      << pixels_near(main, "[data-preset=colClustered]", kFirstSeries);
  act(main, "byText('[data-testid=chart-type-list] [role=option]', 'Pie').click(); return null");
  ASSERT_TRUE(shows(main, "[data-preset=pie][aria-checked=true]"));
  act(main, "byText('[data-testid=insert-chart-dialog] button', 'OK').click(); return null");
  ASSERT_TRUE(title_becomes(main, "• Untitled – Velkora Prisk")) << title(main);
  ASSERT_TRUE(run_until(
      [&] { return act(main, "return q('[role=tab][aria-selected=true]')?.textContent") == "\"Chart Design\""; }, 10s));
  EXPECT_EQ(
      act(main, "return [...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].map(t => t.textContent)"),
      R"(["File","Home","Insert","Design","Transitions","Animations","Slide Show","View","Chart Design","Format"])");

  // Change Chart Type opens on the inserted pie; Doughnut → OK.
  act(main, "q('button[aria-label=\"Change Chart Type\"]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=chart-type-dialog]"));
  EXPECT_EQ(act(main, "return q('[data-testid=chart-type-dialog] [role=radio][aria-checked=true]').dataset.preset"),
            "\"pie\"");
  act(main, "q('[data-testid=chart-type-dialog] [data-preset=doughnut]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=chart-type-dialog] [data-preset=doughnut][aria-checked=true]"));
  act(main, "byText('[data-testid=chart-type-dialog] button', 'OK').click(); return null");
  ASSERT_TRUE(run_until([&] { return act(main, "return q('[data-testid=chart-type-dialog]') === null") == "true"; }));
  act(main, "q('button[aria-label=\"Change Chart Type\"]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=chart-type-dialog] [data-preset=doughnut][aria-checked=true]"));
  act(main, "byText('[data-testid=chart-type-dialog] button', 'Cancel').click(); return null");

  // Edit Data: one value typed with a decimal comma, kept when the dialog opens again.
  act(main, "q('button[aria-label=\"Edit Data\"]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=edit-data-dialog] [data-cell=B2]"));
  act(main, "type(q('[data-cell=B2]'), '7,5'); return null");
  act(main, "byText('[data-testid=edit-data-dialog] button', 'OK').click(); return null");
  ASSERT_TRUE(run_until([&] { return act(main, "return q('[data-testid=edit-data-dialog]') === null") == "true"; }));
  // Opened again (until the engine's reply is in), the grid shows the value as a number.
  const auto reopened = [&] {
    act(main, "q('button[aria-label=\"Edit Data\"]').click(); return null");
    const std::string value = shows(main, "[data-cell=B2]") ? act(main, "return q('[data-cell=B2]').value") : "";
    act(main, "byText('[data-testid=edit-data-dialog] button', 'Cancel').click(); return null");
    return value == "\"7.5\"";
  };
  EXPECT_TRUE(run_until(reopened, 10s));

  // Insert → Chart again: the dialog, kept in the page since it closed, shows on the first column
  // chart with its pictures drawn; Cancel hides it.
  act(main, "byText('[role=tab]', 'Insert').click(); return null");
  ASSERT_TRUE(shows(main, "button[aria-label=Chart]"));
  act(main, "q('button[aria-label=Chart]').click(); return null");
  const std::string_view insert_shown =
      "return q('[data-testid=insert-chart-dialog]').checkVisibility({visibilityProperty: true})";
  ASSERT_TRUE(run_until([&] { return act(main, insert_shown) == "true"; }));
  EXPECT_EQ(act(main, "return q('[data-testid=insert-chart-dialog] [role=radio][aria-checked=true]').dataset.preset"),
            "\"colClustered\"");
  EXPECT_TRUE(run_until(
      [&] {
        return pixels_near(main, "[data-testid=insert-chart-dialog] [data-testid=chart-type-preview]", kFirstSeries) >
               500;
      },
      10s));
  act(main, "byText('[data-testid=insert-chart-dialog] button', 'Cancel').click(); return null");
  EXPECT_TRUE(run_until([&] { return act(main, insert_shown) == "false"; }));

  // The Format tab's pane, closed again with its own button.
  act(main, "byText('[role=tab]', 'Format').click(); return null");
  ASSERT_TRUE(shows(main, "button[aria-label=\"Format pane\"]"));
  act(main, "q('button[aria-label=\"Format pane\"]').click(); return null");
  ASSERT_TRUE(shows(main, "[data-testid=chart-format-pane]"));
  EXPECT_EQ(act(main, "return q('[data-testid=chart-format-pane] h2').textContent"), "\"Format Chart\"");
  act(main, "q('[data-testid=chart-format-pane] button[aria-label=Close]').click(); return null");
  EXPECT_TRUE(run_until([&] { return act(main, "return q('[data-testid=chart-format-pane]') === null") == "true"; }));
  EXPECT_TRUE(slide_is_drawn(main));
  EXPECT_EQ(toasts(main), "[]");
}

}  // namespace
