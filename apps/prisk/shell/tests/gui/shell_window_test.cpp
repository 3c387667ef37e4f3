// Real windows under Xvfb: the application's context (configuration, capability set, assets of
// the probe page) served through the web-view layer, driven from the pages themselves.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <set>

#include "page_driver.hpp"
#include "pointer.hpp"
#include "prisk_desktop/shell.hpp"
#include "prisk_shell/app_context.hpp"
#include "webapp/app.hpp"

namespace app_prisk_lib {
const AssetTable& test_page_assets();
}

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class ShellWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = app_prisk_lib::build_app_context(app_prisk_lib::test_page_assets());
    ASSERT_TRUE(built) << built.error();
    ctx = std::make_unique<app_prisk_lib::AppContext>(std::move(*built));

    webapp::Options o = app_prisk_lib::page_options(*ctx);
    o.on_command = [this](webapp::Call call) {
      if (call.command == "ping") return call.reply.err("Command ping not found");  // no shell here
      callers.push_back(call.label);
      if (call.command == "echo") return call.reply.ok(call.args);
      if (call.command == "fail")
        return call.reply.err(json::Value::Object{{"code", "bad"}, {"message", "deliberate"}});
      call.reply.err("Command " + call.command + " not found");
    };
    o.open_external = [this](const std::string& uri) { opened_externally.push_back(uri); };
    o.on_destroyed = [this](const std::string& label) { destroyed.insert(label); };
    o.on_focus = [this](const std::string& label) { focused.push_back(label); };
    o.on_drop = [this](const std::string& label, std::vector<std::string> paths) {
      dropped.emplace_back(label, std::move(paths));
    };
    app = std::make_unique<webapp::App>(std::move(o));
  }

  void TearDown() override {
    app.reset();
    run_for(50ms);
  }

  // A document window made from the configured definition with another label, once its page runs.
  webapp::Window* open(const std::string& label) {
    const app_prisk_lib::WindowConfig& def = ctx->config.windows.at(0);
    webapp::WindowSpec wanted;
    wanted.label = label;
    wanted.url = "/" + def.url;
    wanted.title = def.title;
    wanted.width = static_cast<int>(def.width);
    wanted.height = static_cast<int>(def.height);
    wanted.min_width = static_cast<int>(*def.min_width);
    wanted.min_height = static_cast<int>(*def.min_height);
    auto w = app->open_window(wanted);
    EXPECT_TRUE(w) << (w ? "" : w.error());
    if (!w) return nullptr;
    EXPECT_TRUE(ready(*w)) << label;
    return *w;
  }

  bool ready(webapp::Window* w) {
    return run_until([&] { return run_script(w->view(), "return window.probeReady === true") == "true"; });
  }

  static std::string uri_of(webapp::Window* w) {
    const char* uri = webkit_web_view_get_uri(w->view());
    return uri ? uri : "";
  }

  std::unique_ptr<app_prisk_lib::AppContext> ctx;
  std::unique_ptr<webapp::App> app;
  std::vector<std::string> callers;
  std::vector<std::string> opened_externally;
  std::set<std::string> destroyed;
  std::vector<std::string> focused;
  std::vector<std::pair<std::string, std::vector<std::string>>> dropped;
};

TEST_F(ShellWindows, APageFromTheSchemeCallsACommandAndGetsItsReply) {
  webapp::Window* w = open("main");
  ASSERT_TRUE(w);
  EXPECT_EQ(uri_of(w), "velkora://app/index.html");
  EXPECT_EQ(run_script(w->view(), "return document.querySelector('#root > main').textContent"), "\"main\"");
  EXPECT_EQ(run_script(w->view(), "return [__velkora.label, Object.isFrozen(__velkora)]"), R"(["main",true])");

  EXPECT_EQ(run_script(w->view(), "return await __velkora.invoke('echo', {a: [1, 'x', null]})"),
            R"({"a":[1,"x",null]})");
  EXPECT_EQ(run_script(w->view(),
                       "try { await __velkora.invoke('fail'); return 'resolved'; }"
                       " catch (e) { return [e.code, e.message]; }"),
            R"(["bad","deliberate"])");
  EXPECT_EQ(run_script(w->view(), "try { await __velkora.invoke('nope'); } catch (e) { return e; }"),
            R"("Command nope not found")");
  EXPECT_EQ(callers, (std::vector<std::string>{"main", "main", "main"}));

  // The bridge cannot be replaced by the page.
  EXPECT_EQ(run_script(w->view(),
                       "try { window.__velkora = 1; } catch (e) {} "
                       "try { window.__velkoraDeliver = 1; } catch (e) {} "
                       "return [typeof __velkora.invoke, typeof __velkoraDeliver]"),
            R"(["function","function"])");
}

TEST_F(ShellWindows, TheContentSecurityPolicyKeepsInlineScriptsAndEvalOut) {
  webapp::Window* w = open("main");
  ASSERT_TRUE(w);
  EXPECT_EQ(run_script(w->view(), "return window.inlineScriptRan === undefined"), "true");
  EXPECT_EQ(run_script(w->view(), "try { eval('1'); return 'ran'; } catch (e) { return e.name; }"), "\"EvalError\"");
}

TEST_F(ShellWindows, TheOriginsStylesheetIsAppliedUnderNosniff) {
  webapp::Window* w = open("main");
  ASSERT_TRUE(w);
  // Served with its type, nosniff lets the stylesheet through: its rules are there and in force.
  EXPECT_EQ(run_script(w->view(),
                       "const sheet = [...document.styleSheets].find(s => s.href.endsWith('/assets/probe.css'));"
                       " const root = getComputedStyle(document.getElementById('root'));"
                       " return [sheet ? sheet.cssRules.length : 0, root.minHeight, root.color]"),
            R"json([2,"123px","rgb(1, 2, 3)"])json");
  // An array, not an object: the reply of a script keeps no key order.
  EXPECT_EQ(
      run_script(w->view(),
                 "const types = [];"
                 " for (const path of ['/assets/probe.css', '/assets/probe.js', '/index.html']) {"
                 "   const r = await fetch(path);"
                 "   types.push([path, r.headers.get('content-type'), r.headers.get('x-content-type-options')]); }"
                 " return types"),
      R"([["/assets/probe.css","text/css","nosniff"],["/assets/probe.js","text/javascript","nosniff"],)"
      R"(["/index.html","text/html","nosniff"]])");
}

TEST_F(ShellWindows, FrameworkCommandsFollowTheCapabilitySet) {
  webapp::Window* doc = open("doc-7");
  webapp::Window* audience = open("audience-doc-2");
  ASSERT_TRUE(doc && audience);
  const std::string set_title =
      "try { return await __velkora.invoke('plugin:window|set_title', {title: 'Deck – Velkora Prisk'}); }"
      " catch (e) { return 'refused: ' + e; }";
  EXPECT_EQ(run_script(audience->view(), set_title), "\"refused: Command plugin:window|set_title not allowed by ACL\"");
  EXPECT_STREQ(gtk_window_get_title(audience->gtk_window()), "Velkora Prisk");
  EXPECT_EQ(run_script(doc->view(), set_title), "null");
  EXPECT_STREQ(gtk_window_get_title(doc->gtk_window()), "Deck – Velkora Prisk");

  struct Case {
    webapp::Window* window;
    std::string_view command, answer;
  };
  const Case cases[] = {
      {audience, "plugin:app|name", R"("Velkora Prisk")"},
      {audience, "plugin:app|version", R"("3.14159.0")"},
      {doc, "plugin:path|join", R"("refused: Command plugin:path|join not found")"},
      {doc, "plugin:window|set_size", R"("refused: Command plugin:window|set_size not allowed by ACL")"},
      {audience, "plugin:webview|create_webview_window",
       R"("refused: Command plugin:webview|create_webview_window not allowed by ACL")"},
      {doc, "plugin:velkora-mobile|export_pdf",
       R"("refused: Command plugin:velkora-mobile|export_pdf not allowed by ACL")"},
  };
  for (const Case& c : cases) {
    std::string script = "try { return await __velkora.invoke('" + std::string(c.command) +
                         "'); } catch (e) { return 'refused: ' + e; }";
    EXPECT_EQ(run_script(c.window->view(), script), c.answer) << c.command;
  }
  std::string monitor = run_script(doc->view(),
                                   "const m = await __velkora.invoke('plugin:window|current_monitor');"
                                   " return m.size.width > 0 && m.size.height > 0 && m.scaleFactor >= 1");
  EXPECT_EQ(monitor, "true");
}

TEST_F(ShellWindows, EventsReachEveryWindowOrTheOneNamed) {
  webapp::Window* main = open("main");
  webapp::Window* audience = open("audience");
  ASSERT_TRUE(main && audience);
  EXPECT_EQ(run_script(audience->view(), "return await __velkora.emit('probe', {n: 1})"), "undefined");
  EXPECT_EQ(run_script(main->view(), "return await __velkora.emitTo('audience', 'probe', 2)"), "undefined");
  app->emit_to("main", "probe", "from the shell");
  app->emit("other", 3);  // no listener: nothing arrives
  const std::string received = "return JSON.stringify(window.received)";
  EXPECT_TRUE(run_until([&] { return run_script(main->view(), received) == R"("[{\"n\":1},\"from the shell\"]")"; }))
      << run_script(main->view(), received);
  EXPECT_TRUE(run_until([&] { return run_script(audience->view(), received) == R"("[{\"n\":1},2]")"; }))
      << run_script(audience->view(), received);
  // An unlistened handler hears nothing more.
  EXPECT_EQ(run_script(main->view(),
                       "const got = []; const stop = __velkora.listen('x', p => got.push(p));"
                       " stop(); await __velkora.emit('x', 1);"
                       " await new Promise(r => setTimeout(r, 100)); return got"),
            "[]");
}

TEST_F(ShellWindows, NavigationsToAnotherOriginAreRefused) {
  webapp::Window* w = open("main");
  ASSERT_TRUE(w);
  run_script(w->view(), "window.marker = 'still here'");
  run_script(w->view(), "location.href = 'velkora://elsewhere/index.html'");
  run_for(300ms);
  run_script(w->view(), "location.href = 'file:///etc/hostname'");
  run_for(300ms);
  EXPECT_EQ(uri_of(w), "velkora://app/index.html");
  EXPECT_EQ(run_script(w->view(), "return window.marker"), "\"still here\"");

  // A subframe of another origin is not loaded either: it stays the empty document.
  run_script(w->view(),
             "const f = document.createElement('iframe'); f.id = 'f';"
             " f.src = 'velkora://elsewhere/index.html'; document.body.appendChild(f);"
             " const g = document.createElement('iframe'); g.id = 'g';"
             " g.src = 'https://example.org/'; document.body.appendChild(g);");
  run_for(500ms);
  EXPECT_EQ(run_script(w->view(), "return ['f', 'g'].map(id => document.getElementById(id).contentDocument.URL)"),
            R"(["about:blank","about:blank"])");

  // A clicked link goes to the desktop's URL handler instead; opening a window does nothing.
  run_script(w->view(),
             "const a = document.createElement('a'); a.href = 'https://example.org/x';"
             " document.body.appendChild(a); a.click(); window.open('velkora://app/index.html');");
  EXPECT_TRUE(run_until([&] { return !opened_externally.empty(); }));
  run_for(300ms);
  EXPECT_EQ(uri_of(w), "velkora://app/index.html");
  EXPECT_EQ(opened_externally, (std::vector<std::string>{"https://example.org/x"}));
  EXPECT_EQ(app->labels(), (std::vector<std::string>{"main"}));
}

TEST_F(ShellWindows, ADocumentWindowOpensItsAudienceWindowWhichClosesItself) {
  webapp::Window* main = open("main");
  ASSERT_TRUE(main);
  EXPECT_EQ(run_script(main->view(),
                       "return await __velkora.invoke('plugin:webview|create_webview_window',"
                       " {label: 'audience', url: '/index.html?audience=abc',"
                       "  title: 'Velkora Prisk – Slide show', width: 960, height: 540})"),
            "null");
  webapp::Window* audience = app->window("audience");
  ASSERT_TRUE(audience);
  ASSERT_TRUE(ready(audience));
  EXPECT_EQ(run_script(audience->view(), "return [__velkora.label, location.search]"),
            R"(["audience","?audience=abc"])");
  EXPECT_STREQ(gtk_window_get_title(audience->gtk_window()), "Velkora Prisk – Slide show");

  const std::string again =
      "try { await __velkora.invoke('plugin:webview|create_webview_window',"
      " {label: 'audience', url: '/index.html'}); } catch (e) { return e; }";
  EXPECT_EQ(run_script(main->view(), again), R"("a window labelled `audience` already exists")");
  const std::string foreign =
      "try { await __velkora.invoke('plugin:webview|create_webview_window',"
      " {label: 'x', url: 'https://example.org/'}); } catch (e) { return e; }";
  EXPECT_EQ(run_script(main->view(), foreign), R"("not an address of the application: https://example.org/")");

  run_script(audience->view(), "__velkora.invoke('plugin:window|close')");
  EXPECT_TRUE(run_until([&] { return destroyed.contains("audience"); }));
  EXPECT_EQ(app->labels(), (std::vector<std::string>{"main"}));
}

TEST_F(ShellWindows, ADocumentWindowOpensAtItsConfiguredSizeAndKeepsItsMinimum) {
  webapp::Window* w = open("doc-3");
  ASSERT_TRUE(w);
  EXPECT_STREQ(gtk_window_get_title(w->gtk_window()), "Velkora Prisk");
  auto size = [&] {
    int width = 0, height = 0;
    gtk_window_get_size(w->gtk_window(), &width, &height);
    return std::pair{width, height};
  };
  EXPECT_TRUE(run_until([&] { return size() == std::pair{1200, 800}; }, 5s)) << size().first << "x" << size().second;
  gtk_window_resize(w->gtk_window(), 300, 200);
  run_until([&] { return size() != std::pair{1200, 800}; }, 5s);
  EXPECT_EQ(size(), (std::pair{800, 600}));
}

TEST_F(ShellWindows, ABroughtToFrontWindowGainsTheFocus) {
  webapp::Window* first = open("main");
  webapp::Window* second = open("doc-1");
  ASSERT_TRUE(first && second);
  gtk_window_iconify(first->gtk_window());
  run_for(100ms);
  focused.clear();
  first->bring_to_front();
  EXPECT_TRUE(run_until([&] { return !focused.empty() && focused.back() == "main"; }, 5s))
      << (focused.empty() ? "no focus event" : focused.back());
  EXPECT_TRUE(gtk_widget_is_visible(GTK_WIDGET(first->gtk_window())));
}

void offer_one_file(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer) {
  const gchar* uris[] = {"file:///tmp/velkora%20drop/deck.pptx", nullptr};
  gtk_selection_data_set_uris(data, const_cast<gchar**>(uris));
}

TEST_F(ShellWindows, AFileDroppedOnAWindowIsReportedNotLoaded) {
  std::string why;
  auto pointer = gui_test::Pointer::open(why);
  ASSERT_TRUE(pointer) << why;
  webapp::Window* w = open("main");
  ASSERT_TRUE(w);
  gtk_window_move(w->gtk_window(), 0, 0);

  // Another window offers one local file, as a file manager would.
  GtkWidget* source = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(source), 120, 120);
  gtk_window_move(GTK_WINDOW(source), 1400, 100);
  GtkTargetEntry uri_list{const_cast<char*>("text/uri-list"), 0, 0};
  gtk_drag_source_set(source, GDK_BUTTON1_MASK, &uri_list, 1, GDK_ACTION_COPY);
  g_signal_connect(source, "drag-data-get", G_CALLBACK(offer_one_file), nullptr);
  gtk_widget_show(source);
  ASSERT_TRUE(
      run_until([&] { return gtk_widget_get_mapped(source) && gtk_widget_get_mapped(GTK_WIDGET(w->gtk_window())); }));
  run_for(200ms);

  pointer->drag(1460, 160, 600, 400);
  EXPECT_TRUE(run_until([&] { return !dropped.empty(); }, 5s));
  run_for(300ms);
  using Drop = std::pair<std::string, std::vector<std::string>>;
  EXPECT_EQ(dropped, (std::vector<Drop>{{"main", {"/tmp/velkora drop/deck.pptx"}}}));
  EXPECT_EQ(uri_of(w), "velkora://app/index.html");
  EXPECT_EQ(run_script(w->view(), "return window.probeReady === true"), "true");
  gtk_widget_destroy(source);
}

}  // namespace
