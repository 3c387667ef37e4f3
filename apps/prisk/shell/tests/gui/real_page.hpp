#pragma once
// The editor's own page in the assembled shell, for window tests of what the user meets: a test
// derives from RealPage, starts the shell with its launch files and reads the page through the
// helpers below (their names follow the page's test ids).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prisk_desktop/shell.hpp"
#include "prisk_shell/app_context.hpp"

namespace gui_test {

class RealPage : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Start-up as the program runs it: the launch files offered, the configured window "main", then
  // the setup hook. Answers "main" once its page has rendered.
  webapp::Window* start(std::vector<std::filesystem::path> launch = {});
  // The window labelled `label` once it exists and its page has rendered, or null after 30 s.
  webapp::Window* window(std::string_view label);

  // A deck of the shared corpus copied into the test's folder (under its own name or `as`).
  std::filesystem::path corpus_deck(std::string_view name, std::string_view as = {});
  // A deck of the window tests' own fixtures (tests/gui/fixtures) copied into the test's folder.
  std::filesystem::path fixture_deck(std::string_view name);
  // A file of the test's folder with these bytes.
  std::filesystem::path put(std::string_view name, std::string_view bytes);

  static std::string title(webapp::Window* w);
  // Waits until the window's title is `wanted`; answers whether it came.
  static bool title_becomes(webapp::Window* w, std::string_view wanted,
                            std::chrono::milliseconds limit = std::chrono::seconds(30));
  // Waits until the slide view holds a canvas with something drawn on it (of the size `wanted`,
  // "WxH", when one is given); answers its size, or the reason it is not there.
  static std::string drawn_slide(webapp::Window* w, std::string_view wanted = {},
                                 std::chrono::milliseconds limit = std::chrono::seconds(30));
  // Whether the slide view shows a drawn slide (within 30 s), with the reason when not.
  static ::testing::AssertionResult slide_is_drawn(webapp::Window* w);
  // The texts of the page's messages, as a JSON array.
  static std::string toasts(webapp::Window* w);
  // The text of the element with this test id, as JSON ("null" when there is none).
  static std::string text_of(webapp::Window* w, std::string_view test_id);
  // Selects every shape of the current slide and deletes them, with the keys; answers once the window
  // shows the unsaved change and has set its close guard.
  ::testing::AssertionResult delete_every_shape(webapp::Window* w, std::string_view label, std::string_view name);
  // Clicks the ribbon tab with this name.
  static void open_tab(webapp::Window* w, std::string_view name);
  // Presses the ribbon button with this accessible name once it is enabled; false if it never is.
  static bool press(webapp::Window* w, std::string_view label);
  // A JavaScript expression on the engine's presentation `p`, read through the page's bridge.
  static std::string engine(webapp::Window* w, std::string_view expression);
  // Waits (10 s at most) until the expression reads `wanted`; answers whether it did.
  static bool engine_becomes(webapp::Window* w, std::string_view expression, std::string_view wanted);
  // The heading of the open dialog, as JSON ("null" while none is open).
  static std::string dialog_heading(webapp::Window* w);
  // Clicks the open dialog's button with this text.
  static void press_dialog_button(webapp::Window* w, std::string_view text);

  // The file dialogs the pages' commands ask, when a test sets them before SetUp; else the native ones.
  std::shared_ptr<app_prisk_lib::DialogService> dialogs;
  // The limits past which pictures are served as smaller copies, when a test sets them before SetUp.
  app_prisk_lib::PictureLimits pictures;
  std::unique_ptr<app_prisk_lib::AppContext> ctx;
  std::filesystem::path dir;
  std::vector<int> exits;
  std::unique_ptr<app_prisk_lib::Shell> shell;
};

}  // namespace gui_test
