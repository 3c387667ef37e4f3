// The document session in the real window: an edited page that is hidden leaves a recovery snapshot
// in the data folder, and closing without saving keeps it there for the next start.
#include <gtk/gtk.h>

#include <fstream>
#include <iterator>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

// The recovery snapshots in the data folder, by file name.
std::vector<std::string> snapshots(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("recovery-")) names.push_back(name);
  }
  return names;
}

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(RealPage, AnEditedPageThatIsHiddenLeavesASnapshotThatOutlivesDontSave) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  ASSERT_TRUE(delete_every_shape(main, "main", "shp-picture.pptx"));
  EXPECT_EQ(snapshots(dir), std::vector<std::string>{});

  // Hidden, as when the user switches away: the page stores its unsaved work at once.
  gtk_widget_hide(GTK_WIDGET(main->gtk_window()));
  EXPECT_TRUE(run_until([&] { return !snapshots(dir).empty(); }, 10s))
      << run_script(main->view(), "return document.visibilityState");
  const std::vector<std::string> stored = snapshots(dir);
  ASSERT_EQ(stored.size(), 1u);
  const std::string text = read_all(dir / stored[0]);
  EXPECT_NE(text.find(R"("name":"shp-picture.pptx")"), std::string::npos) << text.substr(0, 200);
  EXPECT_NE(text.find(R"("json":")"), std::string::npos) << text.substr(0, 200);
  gtk_widget_show(GTK_WIDGET(main->gtk_window()));

  main->request_close();
  ASSERT_TRUE(run_until([&] { return dialog_heading(main) != "null"; }, 10s));
  EXPECT_EQ(dialog_heading(main), R"("Save changes to shp-picture.pptx?")");
  press_dialog_button(main, "Don't save");
  EXPECT_TRUE(run_until([&] { return shell->app().window("main") == nullptr; }, 10s));
  gui_test::run_for(300ms);
  EXPECT_EQ(snapshots(dir), stored);
}

}  // namespace
