// The assistant pane in the editor's own window: Mod+Shift+A and the Home tab's button toggle it,
// the status-bar badge tells its state, and while it is off the pane says so and sends nothing.
// The Options dialog opens from the backstage and from the pane, and its AI page turns it on.
// With a stand-in provider on loopback, Outline to slides inserts its slides and one undo takes
// them away.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <cstring>
#include <string>
#include <string_view>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

constexpr const char* press_toggle_key =
    "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'A', code: 'KeyA', ctrlKey: true, shiftKey: true, "
    "bubbles: true, cancelable: true})); return true";
constexpr const char* pane_open = "return document.querySelector('[data-testid=ai-pane]') !== null";

TEST_F(RealPage, TheAssistantPaneOpensWithItsKeyAndItsButtonAndSaysWhenItIsOff) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "ai-status"), "\"Assistant off\"");
  EXPECT_EQ(run_script(main->view(), pane_open), "false");

  run_script(main->view(), press_toggle_key);
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "true"; }, 10s));
  EXPECT_NE(text_of(main, "ai-off").find("The AI assistant is off."), std::string::npos) << text_of(main, "ai-off");
  EXPECT_EQ(text_of(main, "ai-context"), "\"Context: slide 1 of 2\"");
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=ai-prompt]').disabled"), "true");
  EXPECT_EQ(run_script(main->view(),
                       "const b = [...document.querySelectorAll('[data-testid=ribbon] button')]"
                       ".find(e => e.textContent === 'Assistant'); return b ? b.getAttribute('aria-pressed') : null"),
            "\"true\"");

  run_script(main->view(),
             "[...document.querySelectorAll('[data-testid=ribbon] button')].find(e => e.textContent === "
             "'Assistant').click(); return true");
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "false"; }, 10s));
}

// Sets a React-controlled select or check box the way the user's choice would.
constexpr const char* choose_fn =
    "const choose = (el, value) => {"
    "  const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;"
    "  if (el.type === 'checkbox') { el.click(); return; }"
    "  Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, value);"
    "  el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? 'change' : 'input', {bubbles: true}));"
    "};";

TEST_F(RealPage, TheOptionsDialogOpensFromTheBackstageAndTurnsTheAssistantOn) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "ai-status"), "\"Assistant off\"");

  run_script(main->view(), "document.querySelector('[data-testid=ribbon-file]').click(); return true");
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(main->view(), "return document.querySelector('[data-testid=backstage-options]') !== null") ==
               "true";
      },
      10s));
  run_script(main->view(), "document.querySelector('[data-testid=backstage-options]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "\"Options\""; }, 10s)) << dialog_heading(main);
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=backstage]') === null"), "true");
  EXPECT_EQ(
      run_script(main->view(),
                 "const k = document.querySelector('[data-testid=ai-key]'); return k.type + ' ' + k.value.length"),
      "\"password 0\"");

  // A local model server needs no key: turned on with it, the assistant is ready.
  run_script(main->view(), std::string(choose_fn) +
                               "choose(document.querySelector('[data-testid=ai-enabled]'));"
                               "choose(document.querySelector('[data-testid=ai-provider]'), 'openai'); return true");
  run_script(main->view(),
             std::string(choose_fn) +
                 "choose(document.querySelector('[data-testid=ai-base-url]'), 'http://localhost:11434/v1');"
                 "return true");
  EXPECT_EQ(text_of(main, "ai-contacts"),
            "\"This app will contact http://localhost:11434 directly when you use an AI action or press Test.\"");
  run_script(main->view(), "document.querySelector('[data-testid=ai-save]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "null"; }, 10s)) << dialog_heading(main);
  ASSERT_TRUE(run_until([&] { return text_of(main, "ai-status") == "\"Assistant\""; }, 10s))
      << text_of(main, "ai-status");

  // The pane's settings button opens the dialog again, on what was saved.
  run_script(main->view(), press_toggle_key);
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "true"; }, 10s));
  run_script(main->view(),
             "document.querySelector('[data-testid=ai-pane] button[aria-label=\"AI settings\"]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "\"Options\""; }, 10s)) << dialog_heading(main);
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=ai-base-url]').value"),
            "\"http://localhost:11434/v1\"");
}

// The window cases' session bus starts a keyring daemon that cannot unlock without a prompt; this
// replaces it with one unlocked with a password of the test's (the home folder is the run's own).
bool unlocked_keyring() {
  gchar* out = nullptr;
  gint status = -1;
  const gchar* argv[] = {"/bin/sh", "-c",
                         "printf %s window-test-pw | gnome-keyring-daemon --replace --daemonize --unlock "
                         "--components=secrets",
                         nullptr};
  const bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_STDERR_TO_DEV_NULL, nullptr,
                                nullptr, &out, nullptr, &status, nullptr);
  g_free(out);
  return ran && g_spawn_check_wait_status(status, nullptr);
}

TEST_F(RealPage, AnApiKeyGoesToTheSecretStoreAndIsNeverShown) {
  ASSERT_TRUE(unlocked_keyring());
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  run_script(main->view(), press_toggle_key);
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "true"; }, 10s));
  run_script(main->view(), "document.querySelector('[data-testid=ai-off] button').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "\"Options\""; }, 10s)) << dialog_heading(main);
  run_script(main->view(),
             std::string(choose_fn) +
                 "choose(document.querySelector('[data-testid=ai-enabled]'));"
                 "choose(document.querySelector('[data-testid=ai-key]'), 'sk-ant-window-7Q'); return true");
  run_script(main->view(), "document.querySelector('[data-testid=ai-save]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "null"; }, 10s))
      << run_script(main->view(), "return document.querySelector('[data-testid=ai-test-result]')?.textContent ?? null");
  // Ready once the shell's secret store holds the key.
  ASSERT_TRUE(run_until([&] { return text_of(main, "ai-status") == "\"Assistant\""; }, 10s))
      << text_of(main, "ai-status");

  run_script(main->view(),
             "document.querySelector('[data-testid=ai-pane] button[aria-label=\"AI settings\"]').click(); return true");
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(main->view(), "return document.querySelector('[data-testid=ai-key]')?.placeholder ?? null") ==
               "\"Saved on this device – type to replace\"";
      },
      10s));
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=ai-key]').value"), "\"\"");
  EXPECT_EQ(run_script(main->view(),
                       "const all = document.documentElement.outerHTML + JSON.stringify({...localStorage});"
                       "return all.includes('sk-ant-window-7Q')"),
            "false");

  run_script(main->view(), "document.querySelector('[data-testid=ai-forget-key]').click(); return true");
  ASSERT_TRUE(
      run_until([&] { return text_of(main, "ai-test-result") == "\"The key was removed from this device.\""; }, 10s))
      << text_of(main, "ai-test-result");
  press_dialog_button(main, "Cancel");
  ASSERT_TRUE(run_until([&] { return text_of(main, "ai-status") == "\"Assistant off\""; }, 10s))
      << text_of(main, "ai-status");
}

// An OpenAI-compatible service on loopback: it lists one model and answers every question with
// the same two-slide outline, streamed as server-sent events, to any page (CORS).
class LoopbackProvider {
 public:
  LoopbackProvider() : server_(soup_server_new(nullptr, nullptr)) {
    soup_server_add_handler(server_, nullptr, &LoopbackProvider::handle, this, nullptr);
    GError* error = nullptr;
    if (!soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
      ADD_FAILURE() << error->message;
      g_error_free(error);
      return;
    }
    GSList* uris = soup_server_get_uris(server_);
    if (uris) port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  }
  ~LoopbackProvider() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  LoopbackProvider(const LoopbackProvider&) = delete;
  LoopbackProvider& operator=(const LoopbackProvider&) = delete;

  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1"; }
  int questions() const { return questions_; }

 private:
  static std::string event_of(std::string_view content, std::string_view finish) {
    std::string quoted;
    for (char c : content) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    return std::string(R"(data: {"model":"local-model","choices":[{"index":0,"delta":{"content":")") + quoted +
           R"("},"finish_reason":)" + std::string(finish) + "}]}\n\n";
  }

  static void handle(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer data) {
    auto* self = static_cast<LoopbackProvider*>(data);
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    soup_message_headers_replace(headers, "Access-Control-Allow-Origin", "*");
    const std::string_view at(path);
    if (std::strcmp(soup_server_message_get_method(message), "OPTIONS") == 0) {
      soup_message_headers_replace(headers, "Access-Control-Allow-Methods", "GET, POST");
      soup_message_headers_replace(headers, "Access-Control-Allow-Headers", "content-type, accept, authorization");
      soup_server_message_set_status(message, 204, nullptr);
    } else if (at.ends_with("/v1/models")) {
      constexpr std::string_view list = R"({"data":[{"id":"local-model"}]})";
      soup_server_message_set_response(message, "application/json", SOUP_MEMORY_COPY, list.data(), list.size());
      soup_server_message_set_status(message, 200, nullptr);
    } else if (at.ends_with("/v1/chat/completions")) {
      ++self->questions_;
      const std::string outline = R"({"slides":[{"title":"Sun","bullets":["Free","Clean"],"notes":"Smile."},)"
                                  R"({"title":"Wind","bullets":["Steady"],"notes":""}]})";
      const std::string body = event_of(outline.substr(0, 30), "null") + event_of(outline.substr(30), "null") +
                               event_of("", "\"stop\"") + "data: [DONE]\n\n";
      soup_server_message_set_response(message, "text/event-stream", SOUP_MEMORY_COPY, body.data(), body.size());
      soup_server_message_set_status(message, 200, nullptr);
    } else {
      soup_server_message_set_status(message, 404, nullptr);
    }
  }

  SoupServer* server_;
  int port_ = 0;
  int questions_ = 0;
};

TEST_F(RealPage, OutlineToSlidesInsertsTheSlidesAndOneUndoTakesThemAway) {
  LoopbackProvider provider;
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "slide-count"), "\"Slide 1 of 2\"");

  // Turned on in the Options dialog, pointed at the loopback service and its model.
  run_script(main->view(), press_toggle_key);
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), pane_open) == "true"; }, 10s));
  run_script(main->view(), "document.querySelector('[data-testid=ai-off] button').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "\"Options\""; }, 10s)) << dialog_heading(main);
  run_script(main->view(), std::string(choose_fn) +
                               "choose(document.querySelector('[data-testid=ai-enabled]'));"
                               "choose(document.querySelector('[data-testid=ai-provider]'), 'openai'); return true");
  run_script(main->view(), std::string(choose_fn) + "choose(document.querySelector('[data-testid=ai-base-url]'), '" +
                               provider.base_url() +
                               "'); choose(document.querySelector('[data-testid=ai-model]'), '');" + "return true");
  run_script(main->view(),
             std::string(choose_fn) +
                 "choose(document.querySelector('[data-testid=ai-model-id]'), 'local-model'); return true");
  run_script(main->view(), "document.querySelector('[data-testid=ai-save]').click(); return true");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "null"; }, 10s)) << dialog_heading(main);

  // The outline action takes the topic from the field, its answer shows as a preview.
  run_script(main->view(), "document.querySelector('[data-action=outline]').click(); return true");
  run_script(main->view(),
             "const f = document.querySelector('[data-testid=ai-prompt]');"
             "Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value').set.call(f, 'Renewable energy');"
             "f.dispatchEvent(new Event('input', {bubbles: true})); return true");
  run_script(main->view(), "document.querySelector('[data-testid=ai-send]').click(); return true");
  ASSERT_TRUE(run_until([&] { return text_of(main, "ai-slides") != "null"; }, 15s))
      << run_script(main->view(), "return document.querySelector('[data-testid=ai-turn]')?.textContent ?? null");
  EXPECT_EQ(text_of(main, "ai-slides"), "\"Sun · 2 bulletsWind · 1 bullet\"");
  EXPECT_EQ(provider.questions(), 1);

  run_script(main->view(),
             "[...document.querySelectorAll('[data-testid=ai-turn] button')].find(b => b.textContent === "
             "'Insert slides').click(); return true");
  ASSERT_TRUE(run_until([&] { return text_of(main, "slide-count") == "\"Slide 2 of 4\""; }, 10s))
      << text_of(main, "slide-count") << " " << toasts(main);
  EXPECT_EQ(text_of(main, "ai-applied"), "\"Inserted 2 slides.\"");

  run_script(main->view(),
             "document.activeElement?.blur(); document.body.dispatchEvent(new KeyboardEvent('keydown', {key: 'z', "
             "code: 'KeyZ', "
             "ctrlKey: true, bubbles: true, cancelable: true})); return true");
  ASSERT_TRUE(run_until([&] { return text_of(main, "slide-count").ends_with(" of 2\""); }, 10s))
      << text_of(main, "slide-count");
}

}  // namespace
