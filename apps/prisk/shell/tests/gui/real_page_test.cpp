// The editor's own page in its window: launch files opened and drawn, the title naming the file,
// a second deck in a second window, and files that are no presentation.
#include "real_page.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <fstream>
#include <iterator>

#include "page_driver.hpp"

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

TEST_F(RealPage, ALaunchedDeckOpensInMainDrawnAndNamed) {
  const auto deck = corpus_deck("shp-picture.pptx");
  webapp::Window* main = start({deck});
  ASSERT_TRUE(main);
  EXPECT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  // A 4:3 deck, as large as the window's canvas allows.
  const std::string size = drawn_slide(main);
  const auto by = size.find('x');
  ASSERT_NE(by, std::string::npos) << size;
  const int width = std::stoi(size.substr(0, by));
  const int height = std::stoi(size.substr(by + 1));
  EXPECT_NEAR(width * 3, height * 4, 4) << size;
  EXPECT_EQ(text_of(main, "slide-count"), "\"Slide 1 of 2\"");
  EXPECT_EQ(toasts(main), "[]");
  // The window is bound to the file, which is on the recent list.
  EXPECT_EQ(shell->docs().get("main")->binding.current(), deck);
  EXPECT_EQ(
      run_script(main->view(), "const list = await __velkora.invoke('recent_list'); return list.map(e => e.name)"),
      R"(["shp-picture.pptx"])");
}

TEST_F(RealPage, TheWindowShowsTheRibbonAndTheStatusBar) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  EXPECT_EQ(text_of(main, "ribbon-app-name"), "\"Velkora Prisk\"");
  EXPECT_EQ(
      run_script(main->view(),
                 "return [...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].map(t => t.textContent)"),
      R"(["File","Home","Insert","Design","Transitions","Animations","Slide Show","View"])");
  EXPECT_EQ(text_of(main, "slide-count"), "\"Slide 1 of 2\"");
  EXPECT_EQ(text_of(main, "doc-name"), "\"shp-picture.pptx\"");
  EXPECT_EQ(text_of(main, "dirty"), "\"Saved\"");
  // The host kind in words, not the adapter's own name for it.
  EXPECT_EQ(text_of(main, "backend-kind"), "\"Desktop app\"");
}

TEST_F(RealPage, ACloseRequestOfAnEditedDocumentAsksFirst) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  ASSERT_TRUE(delete_every_shape(main, "main", "shp-picture.pptx"));

  main->request_close();
  const auto asked = [&] { return dialog_heading(main); };
  ASSERT_TRUE(run_until([&] { return asked() != "null"; }, 10s));
  EXPECT_EQ(asked(), R"("Save changes to shp-picture.pptx?")");
  // Cancel keeps the window; the next request asks again, and Don't save lets it close.
  press_dialog_button(main, "Cancel");
  run_for(300ms);
  EXPECT_EQ(asked(), "null");
  EXPECT_NE(shell->app().window("main"), nullptr);
  main->request_close();
  ASSERT_TRUE(run_until([&] { return asked() != "null"; }, 10s));
  press_dialog_button(main, "Don't save");
  EXPECT_TRUE(run_until([&] { return shell->app().window("main") == nullptr; }, 10s));
}

TEST_F(RealPage, WithoutAFileMainShowsANewPresentation) {
  webapp::Window* main = start();
  ASSERT_TRUE(main);
  EXPECT_TRUE(title_becomes(main, "Untitled – Velkora Prisk")) << title(main);
  EXPECT_TRUE(slide_is_drawn(main));
  EXPECT_EQ(toasts(main), "[]");
}

TEST_F(RealPage, AnotherDeckHandedOverOpensInASecondWindow) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);

  // What a second start of the program hands to the running one.
  const auto second = corpus_deck("tbl-cell.pptx");
  shell->offer({second});
  webapp::Window* doc = window("doc-1");
  ASSERT_TRUE(doc);
  EXPECT_TRUE(title_becomes(doc, "tbl-cell.pptx – Velkora Prisk")) << title(doc);
  EXPECT_TRUE(slide_is_drawn(doc));
  EXPECT_EQ(shell->docs().get("doc-1")->binding.current(), second);
  EXPECT_EQ(title(main), "shp-picture.pptx – Velkora Prisk");

  // Handing over the same deck again only brings its window forward.
  shell->offer({second});
  run_for(500ms);
  EXPECT_EQ(shell->app().labels(), (std::vector<std::string>{"doc-1", "main"}));
}

TEST_F(RealPage, TemplatesAndMacroDecksOpenFromEveryLaunchWay) {
  enum class Way { CommandLine, Dropped, SecondStart };
  struct Case {
    const char* fixture;
    const char* name;  // the name the file bears
    Way way;
    const char* warning;  // the first warning the status bar's warnings item names
  };
  const Case cases[] = {
      {"template.potx", "template.potx", Way::CommandLine,
       "template opened as a presentation: it is saved as a presentation (.pptx)"},
      {"lossy.pptx", "Macros.PPTM", Way::Dropped, "macros dropped"},
      {"template.potx", "Show.ppsx", Way::SecondStart, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const auto file = dir / c.name;
    std::filesystem::rename(fixture_deck(c.fixture), file);
    webapp::Window* w = nullptr;
    std::string label = "main";
    switch (c.way) {
      case Way::CommandLine: w = start({file}); break;
      case Way::Dropped:
        w = start();
        ASSERT_TRUE(w);
        ASSERT_TRUE(title_becomes(w, "Untitled – Velkora Prisk")) << title(w);
        shell->desktop().on_drop("main", {file.string()});
        break;
      case Way::SecondStart:
        ASSERT_TRUE(title_becomes(start({corpus_deck("tbl-cell.pptx")}), "tbl-cell.pptx – Velkora Prisk"));
        shell->offer({file});
        label = "doc-1";
        w = window(label);
        break;
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(title_becomes(w, std::string(c.name) + " – Velkora Prisk")) << title(w);
    EXPECT_TRUE(slide_is_drawn(w));
    EXPECT_EQ(toasts(w), "[]");
    EXPECT_EQ(shell->docs().get(label)->binding.current(), file);
    if (c.warning) {
      const std::string wanted = std::string(" warnings: ") + c.warning + "\"";
      EXPECT_TRUE(run_until([&] { return text_of(w, "warnings").ends_with(wanted); }, 10s)) << text_of(w, "warnings");
    }
  }
}

TEST_F(RealPage, AFileThatIsNoPresentationShowsOneMessageAndChangesNothing) {
  const std::string deck = [] {
    std::ifstream in(std::filesystem::path(PRISK_CORPUS) / "pptx" / "tbl-cell.pptx", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;  // the one message, in plain words
  };
  const std::string damaged = " could not be opened. The file is damaged or is not a PowerPoint presentation.";
  const Case cases[] = {
      {"empty.pptx", "", "“empty.pptx”"},
      {"notes.pptx", "These are my notes, not slides.\n", "“notes.pptx”"},
      {"half.pptx", deck.substr(0, deck.size() / 2), "“half.pptx”"},
      {"notes.txt", "plain text", "This app can't open notes.txt."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    webapp::Window* main = start({put(c.name, c.bytes)});
    ASSERT_TRUE(main);
    std::string shown;
    EXPECT_TRUE(run_until([&] { return (shown = toasts(main)) != "[]"; }, 30s));
    run_for(300ms);
    shown = toasts(main);
    // One message that names the file and says why in words; the engine's text and code are only
    // its details.
    const bool deck_like = std::string_view(c.name).ends_with(".pptx");
    EXPECT_EQ(shown, "[\"" + std::string(c.message) + (deck_like ? damaged : "") + "\"]");
    if (deck_like) {
      EXPECT_TRUE(text_of(main, "toast-details").ends_with("(invalid_file)\"")) << text_of(main, "toast-details");
    }
    // The window keeps its new presentation, unbound, and still answers.
    EXPECT_EQ(title(main), "Untitled – Velkora Prisk");
    EXPECT_TRUE(slide_is_drawn(main));
    EXPECT_EQ(shell->docs().get("main")->binding.current(), std::nullopt);
    EXPECT_EQ(run_script(main->view(), "return await __velkora.invoke('ping')"), R"("Velkora Prisk 3.14159.0")");
  }
}

}  // namespace
