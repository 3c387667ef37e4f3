// Only the editor's own page may call the shell, in the real window. Pages of other origins — a
// data: URL, a file on disk, an http page served on loopback — are never loaded into it: asked to
// go there, the window stays on its own page, nothing is written or edited, and the page's calls
// still work.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// A page that, wherever it is loaded, asks the shell at once to store a snapshot "stranger".
constexpr std::string_view foreign_html =
    "<!doctype html><title>elsewhere</title><script>window.webkit.messageHandlers.ipc.postMessage("
    "'{\"cmd\":\"recovery_put\",\"args\":{\"entry\":{\"id\":\"stranger\",\"name\":null,\"savedAt\":1,"
    "\"revision\":1,\"json\":\"{}\"}}}')</script>";

// The text as a data: URL, every byte but letters and digits escaped.
std::string data_url(std::string_view text) {
  std::string out = "data:text/html,";
  for (unsigned char c : text) {
    if (std::isalnum(c)) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// A page on loopback, served for as long as the test runs.
class LoopbackPage {
 public:
  LoopbackPage() : server_(soup_server_new(nullptr, nullptr)) {
    soup_server_add_handler(
        server_, nullptr,
        [](SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer) {
          soup_server_message_set_status(msg, SOUP_STATUS_OK, nullptr);
          soup_server_message_set_response(msg, "text/html", SOUP_MEMORY_STATIC, foreign_html.data(),
                                           foreign_html.size());
        },
        nullptr, nullptr);
    GError* error = nullptr;
    if (!soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
      ADD_FAILURE() << "no loopback server: " << (error ? error->message : "");
      g_clear_error(&error);
      return;
    }
    GSList* uris = soup_server_get_uris(server_);
    if (uris) {
      char* text = g_uri_to_string(static_cast<GUri*>(uris->data));
      uri_ = text;
      g_free(text);
    }
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  }
  ~LoopbackPage() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  LoopbackPage(const LoopbackPage&) = delete;
  LoopbackPage& operator=(const LoopbackPage&) = delete;

  const std::string& uri() const { return uri_; }

 private:
  SoupServer* server_;
  std::string uri_;
};

std::string uri_of(webapp::Window* w) {
  const char* uri = webkit_web_view_get_uri(w->view());
  return uri ? uri : "";
}

// A call straight through the channel the shell listens on, as any script of the page could make
// it: the shell's reply text, or why the call was rejected.
std::string call_shell(webapp::Window* w, std::string_view message) {
  return run_script(w->view(),
                    "const h = window.webkit && window.webkit.messageHandlers &&"
                    " window.webkit.messageHandlers.ipc;"
                    " if (!h) return 'no channel';"
                    " try { return await h.postMessage(" +
                        std::string(message) + "); } catch (e) { return 'rejected: ' + e; }");
}

// A recovery snapshot under the id "intruder".
constexpr std::string_view put_snapshot =
    R"('{"cmd":"recovery_put","args":{"entry":{"id":"intruder","name":null,"savedAt":1,"revision":1,"json":"{}"}}}')";
std::string document_state(webapp::Window* w) {
  return run_script(w->view(),
                    "const reply = await __velkora.invoke('dispatch', {request: "
                    "'{\"type\":\"documentState\"}'}); return JSON.parse(reply).ok.revision");
}

TEST_F(RealPage, PagesOfOtherOriginsCannotCallTheShell) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  const std::string own = uri_of(main);
  ASSERT_TRUE(own.starts_with("velkora://app/")) << own;
  const std::string revision = document_state(main);

  LoopbackPage http;
  ASSERT_FALSE(http.uri().empty());
  const auto file = put("elsewhere.html", foreign_html);
  const std::vector<std::string> elsewhere = {
      data_url(foreign_html),
      "file://" + file.string(),
      http.uri() + "elsewhere.html",
  };

  // Asked to go there, the window stays on its own page, which keeps running.
  run_script(main->view(), "window.marker = 'still here'");
  for (const auto& uri : elsewhere) {
    SCOPED_TRACE(uri);
    webkit_web_view_load_uri(main->view(), uri.c_str());
    run_for(400ms);
    EXPECT_EQ(uri_of(main), own);
  }
  EXPECT_EQ(run_script(main->view(), "return window.marker"), "\"still here\"");

  // None of the pages got to call the shell: nothing was written or edited on the way. The page's
  // own calls, through the bridge or straight through the channel, still go through.
  EXPECT_EQ(run_script(main->view(), "return (await __velkora.invoke('recovery_list')).map(e => e.id)"), "[]");
  EXPECT_EQ(document_state(main), revision);
  EXPECT_EQ(call_shell(main, put_snapshot), R"("{\"ok\":null}")");
  EXPECT_EQ(run_script(main->view(), "return (await __velkora.invoke('recovery_list')).map(e => e.id)"),
            R"(["intruder"])");
}

}  // namespace
