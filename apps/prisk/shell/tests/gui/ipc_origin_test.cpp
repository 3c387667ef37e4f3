// Only the editor's own page may call the shell, in the real window. Pages of other origins — a
// data: URL, a file on disk, an http page served on loopback — are not loaded into it: asked to go
// there, the window stays on its own page. And should such a page get in, every call it makes is
// refused by the origin of the frame it comes from, nothing is written or edited, and the editor's
// own page works again once it is back.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "page_driver.hpp"
#include "real_page.hpp"
#include "webapp/bridge_script.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// A page that, wherever it is loaded, asks the shell at once to store a snapshot "stranger".
constexpr std::string_view foreign_html =
    "<!doctype html><title>elsewhere</title><script>window.__velkora && __velkora.invoke('recovery_put',"
    " {entry: {id: 'stranger', name: null, savedAt: 1, revision: 1, json: '{}'}})</script>";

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

// Every navigation the web views are asked to decide on, by address, seen before any handler.
class Decisions {
 public:
  Decisions()
      : signal_(g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW)),
        hook_(g_signal_add_emission_hook(signal_, 0, &Decisions::seen, this, nullptr)) {}
  ~Decisions() { g_signal_remove_emission_hook(signal_, hook_); }
  Decisions(const Decisions&) = delete;
  Decisions& operator=(const Decisions&) = delete;

  bool asked_about(const std::string& uri) const { return std::ranges::find(uris_, uri) != uris_.end(); }

 private:
  static gboolean seen(GSignalInvocationHint*, guint count, const GValue* values, gpointer self) {
    if (count < 3 || g_value_get_enum(&values[2]) != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return TRUE;
    auto* decision = WEBKIT_NAVIGATION_POLICY_DECISION(g_value_get_object(&values[1]));
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    static_cast<Decisions*>(self)->uris_.emplace_back(uri ? uri : "");
    return TRUE;
  }

  guint signal_;
  gulong hook_;
  std::vector<std::string> uris_;
};

std::string uri_of(webapp::Window* w) {
  const char* uri = webkit_web_view_get_uri(w->view());
  return uri ? uri : "";
}

// The window's page once it is `uri` and has loaded.
bool loaded(webapp::Window* w, const std::string& uri) {
  return run_until(
      [&] {
        return uri_of(w) == uri && !webkit_web_view_is_loading(w->view()) &&
               run_script(w->view(), "return document.readyState") == "\"complete\"";
      },
      30s);
}

// A call through the bridge as any script of the page makes it: its answer, or why it was refused.
std::string call(webapp::Window* w, std::string_view command, std::string_view args) {
  return run_script(w->view(), "try { return await __velkora.invoke('" + std::string(command) + "', " +
                                   std::string(args) + "); } catch (e) { return 'refused: ' + e; }");
}
constexpr std::string_view snapshot_args = "{entry: {id: 'intruder', name: null, savedAt: 1, revision: 1, json: '{}'}}";

// A message straight to the shell's handler from its channel's world, as from a frame of `origin`.
std::string post_as(webapp::Window* w, std::string_view origin) {
  return run_script(w->view(),
                    "try { return await window.webkit.messageHandlers.ipc.postMessage({origin: '" +
                        std::string(origin) +
                        "', request: JSON.stringify({cmd: 'recovery_put', args: {entry: {id: 'posted', name: null,"
                        " savedAt: 1, revision: 1, json: '{}'}}})}); } catch (e) { return 'rejected: ' + e; }",
                    webapp::kChannelWorld);
}

std::string recovery_ids(webapp::Window* w) {
  return run_script(w->view(), "return (await __velkora.invoke('recovery_list')).map(e => e.id).sort()");
}

constexpr std::string_view refused = R"("refused: IPC refused: the page is not the application's own")";

class ForeignPages : public RealPage {
 protected:
  // The engine's whole document of the window, as the shell holds it.
  std::string document(std::string_view label) {
    return shell->docs().doc(label)->state.dispatch(R"({"type":"getPresentation"})",
                                                    prisk_core::dispatch::dispatch_with);
  }

  LoopbackPage http;
};

TEST_F(ForeignPages, AreNotLoadedIntoTheWindow) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  const std::string own = uri_of(main);
  ASSERT_TRUE(own.starts_with("velkora://app/")) << own;
  ASSERT_FALSE(http.uri().empty());
  const std::vector<std::string> elsewhere = {
      data_url(foreign_html),
      "file://" + put("elsewhere.html", foreign_html).string(),
      http.uri() + "elsewhere.html",
  };

  // Asked to go there, the window stays on its own page, which keeps running.
  Decisions decisions;
  run_script(main->view(), "window.marker = 'still here'");
  for (const auto& uri : elsewhere) {
    SCOPED_TRACE(uri);
    webkit_web_view_load_uri(main->view(), uri.c_str());
    EXPECT_TRUE(run_until([&] { return decisions.asked_about(uri) && !webkit_web_view_is_loading(main->view()); }));
    EXPECT_EQ(uri_of(main), own);
  }
  EXPECT_EQ(run_script(main->view(), "return window.marker"), "\"still here\"");
  EXPECT_EQ(recovery_ids(main), "[]");
}

TEST_F(ForeignPages, ThatGotInAreRefusedByTheirOrigin) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  const std::string own = uri_of(main);
  const std::string before = document("main");
  ASSERT_TRUE(before.starts_with(R"({"ok")")) << before;
  ASSERT_FALSE(http.uri().empty());
  const std::vector<std::string> elsewhere = {
      data_url(foreign_html),
      "file://" + put("elsewhere.html", foreign_html).string(),
      http.uri() + "elsewhere.html",
  };

  // The window's own wall held aside, as if a page had found a way past it.
  const guint decide = g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW);
  const auto matching = static_cast<GSignalMatchType>(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA);
  ASSERT_GT(g_signal_handlers_block_matched(main->view(), matching, decide, 0, nullptr, nullptr, main), 0U);
  for (const auto& uri : elsewhere) {
    SCOPED_TRACE(uri);
    webkit_web_view_load_uri(main->view(), uri.c_str());
    ASSERT_TRUE(loaded(main, uri));
    ASSERT_EQ(run_script(main->view(), "return document.title"), "\"elsewhere\"");
    // A call through the bridge is refused for the page's origin; the page itself finds no channel
    // to post to.
    EXPECT_EQ(call(main, "recovery_put", snapshot_args), refused);
    EXPECT_EQ(call(main, "dispatch", R"({request: '{"type":"newPresentation"}'})"), refused);
    EXPECT_EQ(call(main, "recent_list", "{}"), refused);
    EXPECT_EQ(run_script(main->view(), "return typeof window.webkit?.messageHandlers?.ipc"), "\"undefined\"");
  }
  g_signal_handlers_unblock_matched(main->view(), matching, decide, 0, nullptr, nullptr, main);
  EXPECT_EQ(document("main"), before);

  // Back on its own page, the editor's calls go through again, and nothing was stored meanwhile.
  webkit_web_view_load_uri(main->view(), own.c_str());
  ASSERT_TRUE(loaded(main, own));
  ASSERT_TRUE(window("main"));
  EXPECT_EQ(recovery_ids(main), "[]");
  EXPECT_EQ(call(main, "recovery_put", snapshot_args), "null");
  EXPECT_EQ(recovery_ids(main), R"(["intruder"])");
}

TEST_F(ForeignPages, AMessageFromAnotherOriginIsRefusedOnTheOwnPage) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  // The origin of the message decides, not the address the window shows.
  EXPECT_EQ(post_as(main, "null"), R"("{\"err\":\"IPC refused: the page is not the application's own\"}")");
  EXPECT_EQ(post_as(main, http.uri().substr(0, http.uri().size() - 1)),
            R"("{\"err\":\"IPC refused: the page is not the application's own\"}")");
  EXPECT_EQ(post_as(main, "velkora://app.evil"),
            R"("{\"err\":\"IPC refused: the page is not the application's own\"}")");
  EXPECT_EQ(run_script(main->view(), "return await window.webkit.messageHandlers.ipc.postMessage('{}')",
                       webapp::kChannelWorld),
            R"("{\"err\":\"invalid IPC message: not a call of the channel\"}")");
  EXPECT_EQ(recovery_ids(main), "[]");
  EXPECT_EQ(post_as(main, "velkora://app"), R"("{\"ok\":null}")");
  EXPECT_EQ(recovery_ids(main), R"(["posted"])");
}

}  // namespace
