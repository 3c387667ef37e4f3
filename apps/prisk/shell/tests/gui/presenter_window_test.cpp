// The presenter view across two windows of the program: the events between a document window and
// its audience window carry the sending window's label as the shell knows it.
#include <string>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

bool becomes(webapp::Window* w, std::string_view script, std::string_view wanted) {
  return run_until([&] { return run_script(w->view(), script) == wanted; }, 10s);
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
  ASSERT_TRUE(becomes(audience, "return typeof __velkora === 'object' && document.readyState === 'complete'", "true"));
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
