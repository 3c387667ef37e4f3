// The presenter view across two windows of the program: Alt+F5 opens the console in the document
// window and the slides in an audience window of their own, each side's keys move the show, and
// ending it closes that window; the events between the two carry the sender's label as the shell
// knows it.
#include <string>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// A key pressed as the page hears it from the keyboard.
constexpr std::string_view helpers =
    "const q = (s) => document.querySelector(s);"
    "const press = (key, code, altKey = false) => window.dispatchEvent("
    "  new KeyboardEvent('keydown', {key, code, altKey, bubbles: true, cancelable: true}));";

std::string act(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool becomes(webapp::Window* w, std::string_view script, std::string_view wanted) {
  return run_until([&] { return act(w, script) == wanted; }, 10s);
}

TEST_F(RealPage, AltF5ShowsTheConsoleHereAndTheSlidesInAnAudienceWindowThatEndsWithTheShow) {
  webapp::Window* main = start({corpus_deck("sld-slides.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "sld-slides.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(becomes(main, "return q('[data-testid=slide-view] canvas') !== null", "true"));

  // The Monitors menu lists the display of this session; a choice is kept, Automatic removes it.
  const std::string button =
      "[...document.querySelectorAll('button')].find((b) => b.textContent.startsWith('Monitor:'))";
  const std::string entries = "[...document.querySelectorAll('[role=menuitemradio]')]";
  act(main,
      "[...document.querySelectorAll('[role=tab]')].find((b) => b.textContent === 'Slide Show').click(); return null");
  ASSERT_TRUE(becomes(main, "return " + button + "?.textContent ?? null", "\"Monitor: Automatic\""));
  act(main, button + ".click(); return null");
  ASSERT_TRUE(becomes(main, "return " + entries + ".length > 2", "true"));
  EXPECT_EQ(act(main, "return " + entries + ".slice(0, 2).map((e) => e.textContent + ':' + e.ariaChecked).join()"),
            "\"Automatic:true,Primary Monitor:false\"");
  EXPECT_EQ(act(main, "return /^.+ \\(\\d+ × \\d+\\)$/.test(" + entries + "[2].textContent)"), "true");
  act(main, entries + "[2].click(); return null");
  EXPECT_TRUE(becomes(main, "return localStorage.getItem('velkora.prisk.audienceScreen')", "\"0\""));
  EXPECT_NE(act(main, "return " + button + ".textContent"), "\"Monitor: Automatic\"");
  act(main, button + ".click(); return null");
  ASSERT_TRUE(becomes(main, "return " + entries + ".length > 2", "true"));
  act(main, entries + "[0].click(); return null");
  EXPECT_TRUE(becomes(main, "return localStorage.getItem('velkora.prisk.audienceScreen')", "null"));

  act(main, "press('F5', 'F5', true); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=console-counter]')?.textContent ?? null", "\"Slide 1 of 3\""))
      << toasts(main);
  webapp::Window* audience = nullptr;
  ASSERT_TRUE(run_until([&] { return (audience = shell->app().window("audience")) != nullptr; }, 10s));
  EXPECT_TRUE(becomes(audience, "return q('[data-testid=presenter-counter]')?.textContent ?? null", "\"1 / 3\""));
  EXPECT_EQ(act(audience, "return document.title"), "\"Velkora Prisk – Slide show\"");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=console-status]') === null", "true"));

  // The console's keys move the audience; the audience's keys move the console.
  act(main, "press('ArrowRight', 'ArrowRight'); return null");
  EXPECT_TRUE(becomes(audience, "return q('[data-testid=presenter-counter]').textContent", "\"2 / 3\""));
  act(audience, "press('ArrowRight', 'ArrowRight'); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=console-counter]').textContent", "\"Slide 3 of 3\""));
  EXPECT_TRUE(becomes(audience, "return q('[data-testid=presenter-counter]').textContent", "\"3 / 3\""));

  act(main, "[...document.querySelectorAll('button')].find((b) => b.textContent === 'End show').click(); return null");
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter-console]') === null", "true"));
  EXPECT_TRUE(run_until([&] { return shell->app().window("audience") == nullptr; }, 10s));
  EXPECT_EQ(text_of(main, "slide-count"), "\"Slide 3 of 3\"");

  // Closing the audience window ends the show in the document window at once: with ink drawn in
  // the console, no question about keeping it.
  act(main, "press('F5', 'F5', true); return null");
  ASSERT_TRUE(run_until([&] { return (audience = shell->app().window("audience")) != nullptr; }, 10s));
  ASSERT_TRUE(becomes(audience, "return q('[data-testid=presenter-counter]')?.textContent ?? null", "\"3 / 3\""));
  act(main,
      "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'p', code: 'KeyP', ctrlKey: true, bubbles: true,"
      " cancelable: true})); return null");
  ASSERT_TRUE(becomes(main, "return q('[data-testid=console-current]')?.dataset.tool ?? null", "\"pen\""));
  act(main,
      "const ink = q('[data-testid=console-current] [data-testid=ink-layer]'); const r = ink.getBoundingClientRect();"
      "for (const [type, x, y, buttons] of [['pointerdown', 40, 40, 1], ['pointermove', 80, 60, 1],"
      "    ['pointermove', 120, 80, 1], ['pointerup', 120, 80, 0]]) {"
      "  ink.dispatchEvent(new PointerEvent(type, {bubbles: true, cancelable: true, pointerId: 1, pointerType: 'mouse',"
      "    isPrimary: true, button: type === 'pointermove' ? -1 : 0, buttons, clientX: r.left + x, clientY: r.top + "
      "y}));"
      "  await new Promise((done) => setTimeout(done, 50));"
      "} return null");
  ASSERT_TRUE(
      becomes(main, "return q('[data-testid=console-current] [data-testid=ink-layer]').dataset.strokes", "\"1\""));
  audience->request_close();
  EXPECT_TRUE(becomes(main, "return q('[data-testid=presenter-console]') === null", "true"));
  EXPECT_EQ(act(main, "return q('[data-testid=ink-confirm]') === null && q('[data-testid=presenter]') === null"),
            "true");
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(RealPage, EventsBetweenWindowsCarryTheSendersLabelWhateverThePayloadSays) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_EQ(run_script(main->view(),
                       "await __velkora.invoke('plugin:webview|create_webview_window',"
                       " {label: 'audience', url: '/index.html?audience=probe1', width: 480, height: 270});"
                       " return true"),
            "true");
  webapp::Window* audience = shell->app().window("audience");
  ASSERT_TRUE(audience);
  ASSERT_TRUE(becomes(audience, "return typeof __velkora === 'object' && q('[data-vk-audience]') !== null", "true"));
  run_script(audience->view(),
             "window.heard = []; __velkora.listen('probe', (payload, sender) =>"
             " window.heard.push([payload, sender === undefined ? 'none' : sender])); return null");

  run_script(main->view(),
             "await __velkora.emitTo('audience', 'probe', {from: 'doc-2', sender: 'doc-2'}); return null");
  run_script(main->view(), "await __velkora.emit('probe', 'to all'); return null");
  shell->app().emit_to("audience", "probe", "from the shell");
  EXPECT_TRUE(becomes(audience, "return JSON.stringify(window.heard)",
                      R"("[[{\"from\":\"doc-2\",\"sender\":\"doc-2\"},\"main\"],[\"to all\",\"main\"],)"
                      R"([\"from the shell\",\"none\"]]")"))
      << run_script(audience->view(), "return JSON.stringify(window.heard)");
  // A page cannot name another sender through the bridge's own arguments either.
  run_script(audience->view(), "await __velkora.emitTo('audience', 'probe', 1, 'main'); return null");
  EXPECT_TRUE(becomes(audience, "return JSON.stringify(window.heard.at(-1))", R"("[1,\"audience\"]")"));
}

}  // namespace
