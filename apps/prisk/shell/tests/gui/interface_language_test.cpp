// Choosing another interface language in the editor's own window: the Options dialog's Language
// page switches the page to Swedish once the language's three modules, served from the embedded
// page, have loaded; the ribbon, the dialog and the window's title then read Swedish. A deck opened
// with the interface in German lists its import warnings in German.
#include <webkit2/webkit2.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// Clicks the element the selector finds once it is there; false if it never comes.
bool click(webapp::Window* w, std::string_view selector) {
  return run_until(
      [&] {
        return run_script(w->view(), "const e = document.querySelector('" + std::string(selector) +
                                         "'); if (!e) return false; e.click(); return true") == "true";
      },
      10s);
}

// The language modules a view loads while this lives, by family and id ("locale-app-sv"), without
// their hash.
class LanguageModules {
 public:
  explicit LanguageModules(WebKitWebView* view)
      : view_(view), handler_(g_signal_connect(view, "resource-load-started", G_CALLBACK(note), &names_)) {}
  ~LanguageModules() { g_signal_handler_disconnect(view_, handler_); }
  LanguageModules(const LanguageModules&) = delete;
  LanguageModules& operator=(const LanguageModules&) = delete;

  std::vector<std::string> sorted() const {
    std::vector<std::string> names = names_;
    std::ranges::sort(names);
    return names;
  }

 private:
  static void note(WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*, gpointer names) {
    const std::string uri = webkit_web_resource_get_uri(resource);
    const std::string name = uri.substr(uri.find_last_of('/') + 1);
    if (!name.starts_with("locale-")) return;
    const std::size_t id_end = name.find('-', name.find('-', std::string_view("locale-").size()) + 1);
    static_cast<std::vector<std::string>*>(names)->push_back(name.substr(0, id_end));
  }

  WebKitWebView* view_;
  std::vector<std::string> names_;
  gulong handler_;
};

// Picks the language in File › Options › Language, as the user does; true once the page reads it.
bool pick_language(webapp::Window* w, std::string_view id) {
  if (!click(w, "[data-testid=ribbon-file]") || !click(w, "[data-testid=backstage-options]") ||
      !click(w, "[data-testid=settings-tab-language]") ||
      !click(w, "[data-testid=language-list] [data-language=" + std::string(id) + "]"))
    return false;
  const std::string wanted = "\"" + std::string(id) + "\"";
  return run_until([&] { return run_script(w->view(), "return document.documentElement.lang") == wanted; }, 10s);
}

TEST_F(RealPage, PickingSwedishInTheOptionsLoadsItsModulesAndTheWindowReadsSwedish) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  const std::string tabs =
      "return [...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].map(t => t.textContent)";
  ASSERT_EQ(run_script(main->view(), tabs),
            R"(["File","Home","Insert","Design","Transitions","Animations","Slide Show","View"])");

  const LanguageModules modules(main->view());
  ASSERT_TRUE(pick_language(main, "sv")) << run_script(main->view(), "return document.documentElement.lang");

  // Exactly the language's three modules came, and nothing else of a language.
  EXPECT_EQ(modules.sorted(), (std::vector<std::string>{"locale-app-sv", "locale-common-sv", "locale-warnings-sv"}));
  EXPECT_EQ(dialog_heading(main), "\"Alternativ\"");
  press_dialog_button(main, "Stäng");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "null"; }, 10s)) << dialog_heading(main);

  EXPECT_EQ(run_script(main->view(), tabs),
            R"(["Arkiv","Start","Infoga","Design","Övergångar","Animeringar","Bildspel","Visa"])");
  EXPECT_TRUE(title_becomes(main, "Namnlös – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "backend-kind"), "\"Skrivbordsapp\"");
  EXPECT_EQ(toasts(main), "[]");
}

// The texts of the slide view's canvas, as one JSON text.
std::string drawn_texts(webapp::Window* w) {
  return run_script(w->view(),
                    "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]'));"
                    " return s ? s.find((n) => typeof n.text === 'function').map((n) => n.text()).join(' ') : null");
}

TEST_F(RealPage, ALanguageChosenInOneWindowReachesEveryWindowAndThePromptsDrawn) {
  webapp::Window* main = start({corpus_deck("tbl-cell.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "tbl-cell.pptx – Velkora Prisk")) << title(main);
  shell->offer({corpus_deck("ph-unpopulated-placeholders.pptx")});
  webapp::Window* other = window("doc-1");
  ASSERT_TRUE(other);
  ASSERT_TRUE(title_becomes(other, "ph-unpopulated-placeholders.pptx – Velkora Prisk")) << title(other);
  ASSERT_TRUE(slide_is_drawn(other));
  // The empty title's prompt is drawn in this window before the language changes in the other.
  ASSERT_TRUE(run_until([&] { return drawn_texts(other).find("Click to add title") != std::string::npos; }, 10s))
      << drawn_texts(other);

  ASSERT_TRUE(pick_language(main, "de")) << run_script(main->view(), "return document.documentElement.lang");
  EXPECT_TRUE(
      run_until([&] { return run_script(other->view(), "return document.documentElement.lang") == "\"de\""; }, 10s));
  EXPECT_TRUE(run_until(
      [&] {
        return run_script(other->view(), "return document.querySelector('[role=tab]')?.textContent ?? null") ==
               "\"Datei\"";
      },
      10s));
  EXPECT_TRUE(run_until([&] { return drawn_texts(other).find("Titel durch Klicken") != std::string::npos; }, 10s))
      << drawn_texts(other);
  EXPECT_EQ(drawn_texts(other).find("Click to add"), std::string::npos) << drawn_texts(other);
  EXPECT_EQ(toasts(other), "[]");
}

// The deck's macros and a part of a kind the editor does not read are dropped on opening, and its
// design is given the built-in layouts it lacks: each warning says what happened, in German.
TEST_F(RealPage, ADeckOpenedInGermanListsItsImportWarningsInGerman) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  ASSERT_TRUE(pick_language(main, "de")) << run_script(main->view(), "return document.documentElement.lang");
  press_dialog_button(main, "Schließen");
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) == "null"; }, 10s)) << dialog_heading(main);
  // The page reads German and holds its untitled document before the deck comes.
  ASSERT_TRUE(title_becomes(main, "Unbenannt – Velkora Prisk")) << title(main);
  ASSERT_TRUE(run_until(
      [&] {
        return run_script(main->view(), "return document.querySelector('[role=tab]')?.textContent ?? null") ==
               "\"Datei\"";
      },
      10s));

  shell->desktop().on_drop("main", {fixture_deck("lossy.pptx").string()});
  ASSERT_TRUE(title_becomes(main, "lossy.pptx – Velkora Prisk")) << title(main);
  const std::string shown = "\"3 Warnungen: Makros verworfen\"";
  EXPECT_TRUE(run_until([&] { return text_of(main, "warnings") == shown; }, 10s)) << text_of(main, "warnings");
  // The list, one warning a line.
  EXPECT_EQ(
      run_script(main->view(), "return document.querySelector('[data-testid=warnings]').title.split('\\n')"),
      R"(["Makros verworfen","Inhalte einer Art, die diese App nicht liest, verworfen",)"
      R"("Integrierte Layouts, die dem Design fehlen, hinzugefügt: Title Slide, Title and Content, Section Header, Two Content, Comparison, Title Only, Content with Caption, Picture with Caption, Title and Vertical Text, Vertical Title and Text"])");
}

}  // namespace
