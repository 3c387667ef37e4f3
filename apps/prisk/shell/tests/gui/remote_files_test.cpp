// Remote files in the editor's own window: a connection to a WebDAV server on loopback over plain
// http (allowed by its tick) added in the backstage, a deck opened from it, saved back with the
// entity tag it was read with, and, once the file changed on the server, saved as a copy, which is
// what Enter chooses; a new deck put on the server through Save As, from the File view and from F12.
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "dav_server.hpp"
#include "page_driver.hpp"
#include "pointer.hpp"
#include "prisk_shell/file_commands.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;
namespace fs = std::filesystem;

// Page helpers: a field found by its label's text set as a user types it, and a button by its text.
constexpr std::string_view helpers =
    "const field = (label) => [...document.querySelectorAll('label')].find(l => l.textContent.startsWith(label))"
    "  ?.querySelector('input');"
    "const type = (label, value) => { const input = field(label);"
    "  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, value);"
    "  input.dispatchEvent(new Event('input', {bubbles: true})); };"
    "const button = (text) => [...document.querySelectorAll('button')].find(b => b.textContent === text);"
    "const press = (key) => window.dispatchEvent(new KeyboardEvent('keydown', {key, ctrlKey: true, bubbles: true,"
    "  cancelable: true}));";

std::string page(webapp::Window* w, std::string_view body) {
  return run_script(w->view(), std::string(helpers) + std::string(body));
}

bool page_becomes(webapp::Window* w, std::string_view body, std::string_view wanted) {
  return run_until([&] { return page(w, body) == wanted; }, 20s);
}

// A file put into the server's folder as the server's own user, so that it may replace it.
void put_on_server(const fs::path& path, const std::string& bytes) {
  dav_testing::write_file(path, bytes);
  if (const passwd* www = geteuid() == 0 ? getpwnam("www-data") : nullptr) {
    (void)!chown(path.parent_path().c_str(), www->pw_uid, www->pw_gid);
    (void)!chown(path.c_str(), www->pw_uid, www->pw_gid);
  }
}

// The window with the real pointer and keyboard, and save dialogs of the host that count what
// they are asked and answer as the user cancelling.
class RemoteFiles : public RealPage {
 protected:
  struct CountedDialogs : app_prisk_lib::DialogService {
    std::mutex lock;
    int asked = 0;
    std::optional<app_prisk_lib::DialogAnswer> ask(const app_prisk_lib::DialogRequest&) override {
      std::lock_guard held(lock);
      ++asked;
      return std::nullopt;
    }
    int count() {
      std::lock_guard held(lock);
      return asked;
    }
  };

  RemoteFiles() : counted(std::make_shared<CountedDialogs>()) { dialogs = counted; }

  void SetUp() override {
    RealPage::SetUp();
    std::string why;
    pointer = gui_test::Pointer::open(why);
    ASSERT_TRUE(pointer) << why;
  }

  // File › Open: no connections yet; adds "Work" over plain http, as the user does in its dialog.
  static void add_connection(webapp::Window* main, dav_testing::DavServer* server) {
    page(main, "document.querySelector('[data-testid=ribbon-file]').click(); return null");
    ASSERT_TRUE(page_becomes(main, "return !!document.querySelector('[data-testid=backstage-open]')", "true"));
    page(main, "document.querySelector('[data-testid=backstage-open]').click(); return null");
    ASSERT_TRUE(page_becomes(main, "return !!document.querySelector('[data-testid=connections-empty]')", "true"));
    page(main, "button('Add a connection…').click(); return null");
    ASSERT_TRUE(page_becomes(main, "return !!document.querySelector('[data-testid=connection-dialog]')", "true"));
    page(main, "type('Name', 'Work'); type('Server URL', '" + server->http_base() +
                   "'); type('User name', 'alice'); type('Password', 's3cret'); return null");
    EXPECT_TRUE(page_becomes(main, "return document.querySelector('[data-testid=conn-url-error]')?.textContent ?? null",
                             "\"This is an unencrypted http:// address. To use it anyway, tick “Allow unencrypted "
                             "http:// (local network only)”.\""));
    page(main, "field('Allow unencrypted http://').click(); return null");
    ASSERT_TRUE(page_becomes(main, "return !!document.querySelector('[data-testid=conn-url-error]')", "false"));
    page(main, "button('Test connection').click(); return null");
    EXPECT_TRUE(page_becomes(
        main, "return document.querySelector('[data-testid=conn-test-result]').textContent.startsWith('Connected.')",
        "true"))
        << text_of(main, "conn-test-result");
    page(main, "button('Save connection').click(); return null");
    ASSERT_TRUE(page_becomes(main, "return !!document.querySelector('[data-testid=file-browser]')", "true"));
  }

  // Presses the first button `selector` finds, at its middle, with the real pointer.
  void click(webapp::Window* w, const std::string& selector) {
    const auto at = gui_test::root_point(
        w->view(),
        run_script(w->view(), "const r = document.querySelector('" + selector +
                                  "')?.getBoundingClientRect(); if (!r) return null;"
                                  " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]"));
    ASSERT_TRUE(at) << selector;
    pointer->move(at->first, at->second);
    pointer->press();
    pointer->release();
  }

  std::shared_ptr<CountedDialogs> counted;
  std::optional<gui_test::Pointer> pointer;
};

TEST_F(RemoteFiles, ADeckOnAConnectionOpensSavesBackAndOnAConflictSavesACopy) {
  dav_testing::DavServer* server = dav_testing::DavEnvironment::server();
  ASSERT_TRUE(server) << dav_testing::DavEnvironment::failure();
  const fs::path deck = server->data() / "Talks/Deck.pptx";
  put_on_server(deck, dav_testing::read_file(corpus_deck("shp-picture.pptx")));

  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  add_connection(main, server);

  // Browse into Talks and open the deck.
  ASSERT_TRUE(page_becomes(main,
                           "return [...document.querySelectorAll('[data-testid=file-entry] .truncate')]"
                           ".some(e => e.textContent === 'Talks')",
                           "true"))
      << text_of(main, "browser-error");
  page(main,
       "[...document.querySelectorAll('[data-testid=file-entry]')].find(e => e.textContent.startsWith('Talks'))"
       ".click(); return null");
  ASSERT_TRUE(page_becomes(main,
                           "return [...document.querySelectorAll('[data-testid=file-entry] .truncate')]"
                           ".map(e => e.textContent).join()",
                           "\"Deck.pptx\""));
  page(main, "document.querySelector('[data-testid=file-entry]').click(); button('Open').click(); return null");
  ASSERT_TRUE(title_becomes(main, "Deck.pptx – Work – Velkora Prisk")) << title(main);
  EXPECT_TRUE(slide_is_drawn(main));
  EXPECT_TRUE(page_becomes(main, "return document.querySelector('[data-testid=remote-status]')?.title ?? null",
                           "\"Saved on Work: /Talks/Deck.pptx\""));

  // Mod+S writes back (with the entity tag that was read: the stale one below is refused).
  page(main, "press('s'); return null");
  const std::string written = "\"PUT /dav/Talks/Deck.pptx HTTP/1.1\" 204";
  EXPECT_TRUE(run_until([&] { return server->access_log().find(written) != std::string::npos; }, 30s))
      << server->access_log() << toasts(main) << text_of(main, "connector-notice");

  // The write ends with a look at the new entity tag, which the page then binds.
  const std::string looked = "\"PROPFIND /dav/Talks/Deck.pptx HTTP/1.1\" 207";
  ASSERT_TRUE(run_until([&] { return server->access_log().find(looked) != std::string::npos; }, 30s));
  gui_test::run_for(1s);

  // The window takes the keyboard, for the question below.
  click(main, "[data-testid=slide-count]");
  // Someone else changes the file; the next save asks, and Enter takes the choice that loses
  // nothing: Save a copy writes the copy and binds it.
  put_on_server(deck, "changed by someone else");
  page(main, "press('s'); return null");
  ASSERT_TRUE(run_until(
      [&] { return page(main, "return !!document.querySelector('[data-testid=conflict-dialog]')") == "true"; }, 30s))
      << server->access_log() << toasts(main) << text_of(main, "connector-notice");
  ASSERT_TRUE(run_until([&] {
    return run_script(main->view(), "return document.activeElement?.closest('[role=dialog]') ? 1 : 0") == "1";
  }));
  pointer->key("Return");
  EXPECT_TRUE(page_becomes(main,
                           "return document.querySelector('[data-testid=connector-notice] span')?.textContent ?? null",
                           "\"Saved as “Deck (copy).pptx” on Work.\""));
  EXPECT_TRUE(fs::exists(server->data() / "Talks/Deck (copy).pptx"));
  EXPECT_EQ(dav_testing::read_file(deck), "changed by someone else");
  EXPECT_TRUE(title_becomes(main, "Deck (copy).pptx – Work – Velkora Prisk")) << title(main);
  // No password reached the connections file.
  const std::string stored = run_script(main->view(), "return await __velkora.invoke('connector_store_load', {})");
  EXPECT_EQ(stored.find("s3cret"), std::string::npos) << stored;
}

TEST_F(RemoteFiles, SaveAsPutsANewDeckOnAConnectionFromTheFileViewAndFromF12) {
  dav_testing::DavServer* server = dav_testing::DavEnvironment::server();
  ASSERT_TRUE(server) << dav_testing::DavEnvironment::failure();
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  add_connection(main, server);
  const std::string hint =
      "return document.querySelector('[data-testid=save-page] [data-testid=remote-hint]')"
      "?.textContent ?? null";
  const std::string offered = "\"Choose a connection to save the document there, or save it on this device.\"";

  // File › Save As… in the same File view, once the connection exists: the page that saves on it.
  // (A first press may only give the window the pointer's focus.)
  for (int i = 0; i < 2 && run_script(main->view(), hint) != offered; ++i) {
    click(main, "[data-testid=backstage-saveAs]");
    run_until([&] { return run_script(main->view(), hint) == offered; }, 3s);
  }
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), hint) == offered; }, 10s))
      << run_script(main->view(), hint);
  // Leaving the File view and pressing F12 comes to the same page.
  pointer->key("Escape");
  ASSERT_TRUE(run_until([&] { return text_of(main, "backstage") == "null"; }, 10s));
  pointer->key("F12");
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), hint) == offered; }, 10s))
      << run_script(main->view(), hint);
  EXPECT_EQ(counted->count(), 0);

  // The connection, then Save: the new deck is on the server and the window bound to it.
  click(main, "[data-testid=connection-list] button");
  ASSERT_TRUE(page_becomes(
      main, "return !!document.querySelector('[data-testid=file-browser] [data-testid=file-list]')", "true"));
  const std::string save("document.querySelector('[data-testid=file-browser] footer button')");
  ASSERT_TRUE(page_becomes(main, "return " + save + "?.disabled ?? null", "false"));
  ASSERT_EQ(page(main, "return " + save + ".textContent"), "\"Save\"");
  click(main, "[data-testid=file-browser] footer button");
  EXPECT_TRUE(title_becomes(main, "Untitled.pptx – Work – Velkora Prisk")) << title(main) << toasts(main);
  EXPECT_TRUE(fs::exists(server->data() / "Untitled.pptx"));
  EXPECT_EQ(counted->count(), 0);
}

}  // namespace
