// The backstage's privacy section in the editor's own window, whose page is built without a report
// relay: the section says what stays on the device, removes the recovery copies from the data
// folder, and the program offers no problem report anywhere.
#include <gtk/gtk.h>

#include <filesystem>

#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
using RealPage = gui_test::RealPage;

bool has_snapshot(const std::filesystem::path& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("recovery-")) return true;
  return false;
}

TEST_F(RealPage, ThePrivacySectionRemovesTheRecoveryCopiesAndNoReportIsOffered) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-picture.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  ASSERT_TRUE(delete_every_shape(main, "main", "shp-picture.pptx"));
  // Hidden, the page stores its unsaved work at once.
  gtk_widget_hide(GTK_WIDGET(main->gtk_window()));
  ASSERT_TRUE(run_until([&] { return has_snapshot(dir); }, 10s));
  gtk_widget_show(GTK_WIDGET(main->gtk_window()));

  // The help menu holds the shortcuts only.
  run_script(main->view(), "document.querySelector('[data-testid=help-menu]').click(); return null");
  ASSERT_TRUE(run_until(
      [&] { return run_script(main->view(), "return document.querySelectorAll('[role=menuitem]').length") != "0"; },
      10s));
  EXPECT_EQ(run_script(main->view(),
                       "return [...document.querySelectorAll('[role=menuitem]')].map(i => i.textContent.startsWith("
                       "'Keyboard shortcuts')).join()"),
            "\"true\"");
  run_script(main->view(), "document.querySelector('[data-testid=help-menu]').click(); return null");

  run_script(main->view(), "document.querySelector('[data-testid=ribbon-file]').click(); return null");
  ASSERT_TRUE(run_until([&] { return text_of(main, "privacy-text") != "null"; }, 10s));
  EXPECT_EQ(text_of(main, "privacy-text"),
            "\"Your documents stay on this device. This app keeps autosave copies and a recent-files list in its data "
            "folder until you remove them.\"");
  EXPECT_EQ(text_of(main, "privacy-report"), "null");
  EXPECT_EQ(text_of(main, "backstage-report"), "null");
  EXPECT_NE(text_of(main, "privacy-connections"), "null");

  run_script(main->view(), "document.querySelector('[data-testid=privacy-remove]').click(); return null");
  EXPECT_TRUE(run_until([&] { return text_of(main, "privacy-removed") == "\"Local copies were removed.\""; }, 10s));
  EXPECT_TRUE(run_until([&] { return !has_snapshot(dir); }, 10s));
  EXPECT_EQ(run_script(main->view(), "return document.querySelector('[data-testid=privacy-keep]').checked"), "true");
}

}  // namespace
