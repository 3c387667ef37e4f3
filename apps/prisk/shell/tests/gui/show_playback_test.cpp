// Show playback in the editor's own web view: the playback page of the web tests (test/show, with
// its fixture deck and a clock the test drives) served by the shell in a window of its own, so that
// the web engine the user has plays the steps, the transition's two layers and the show's links.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "page_driver.hpp"
#include "prisk_desktop/shell.hpp"
#include "prisk_shell/app_context.hpp"

namespace app_prisk_lib {
const AssetTable& show_page_assets();
}

namespace {

using gui_test::run_for;
using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

class ShowPlayback : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = app_prisk_lib::build_app_context(app_prisk_lib::show_page_assets());
    ASSERT_TRUE(built) << built.error();
    ctx = std::make_unique<app_prisk_lib::AppContext>(std::move(*built));
    char tmpl[] = "/tmp/prisk-show-page-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    app_prisk_lib::ShellSettings settings;
    settings.exit = [](int) {};
    shell = std::make_unique<app_prisk_lib::Shell>(*ctx, std::move(settings));
    shell->open_configured_windows();
    shell->setup(dir);
    ASSERT_TRUE(run_until(
        [&] {
          main = shell->app().window("main");
          return main && run("return window.__show !== undefined") == "true";
        },
        30s));
  }
  void TearDown() override {
    shell.reset();
    run_for(50ms);
    std::filesystem::remove_all(dir);
  }

  std::string run(const std::string& body) { return run_script(main->view(), body); }
  // The state the incoming slide shows: hidden shapes, hidden paragraphs and moved shapes.
  std::string shown() {
    return run(
        "const e = document.querySelector('[data-layer=incoming] [data-testid=animated-slide]');"
        " return [e.dataset.hiddenShapes, e.dataset.hiddenParas, e.dataset.moved]");
  }
  // One attribute of a shape's canvas node on the incoming layer.
  std::string node(int id, const std::string& what) {
    return run("return window.__show.node(" + std::to_string(id) + ")." + what);
  }

  std::unique_ptr<app_prisk_lib::AppContext> ctx;
  std::filesystem::path dir;
  std::unique_ptr<app_prisk_lib::Shell> shell;
  webapp::Window* main = nullptr;
};

TEST_F(ShowPlayback, ClickStepsPlayAndStepsBackAreInstant) {
  ASSERT_EQ(run("await window.__show.open('anim', 0); return document.body.dataset.ready"), R"("1")");
  EXPECT_EQ(shown(), R"(["11","14:0,1,2,3",""])");
  EXPECT_EQ(node(11, "visible"), "false");
  const struct {
    int step;
    const char* state;
  } steps[] = {
      {1, R"(["","14:0,1,2,3",""])"},
      {2, R"(["12","14:0,1,2,3",""])"},
      {3, R"(["12","14:0,1,2,3","13:0.250,0.000"])"},
      {4, R"(["12","14:1,2,3","13:0.250,0.000"])"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    run("window.__show.step(" + std::to_string(s.step) + "); return null");
    EXPECT_EQ(shown(), s.state);
    // Half way through the step's effect, then past its end.
    run("window.__show.advance(250); return null");
    if (s.step == 1) {
      const double opacity = std::stod(node(11, "opacity"));
      EXPECT_GT(opacity, 0.1);
      EXPECT_LT(opacity, 1.0);
    }
    run("window.__show.advance(2000); return null");
  }
  EXPECT_EQ(node(11, "opacity"), "1");
  EXPECT_EQ(node(12, "visible"), "false");
  EXPECT_EQ(node(14, "paras"), "[0]");
  // One step back: the state before at once, without a frame.
  run("window.__show.step(1); return null");
  EXPECT_EQ(shown(), R"(["","14:0,1,2,3",""])");
  EXPECT_EQ(node(12, "visible"), "true");
  EXPECT_EQ(node(14, "paras"), "[]");
}

TEST_F(ShowPlayback, APushRunsTwoLayersThenTheEntryEffectPlays) {
  ASSERT_EQ(run("await window.__show.open('anim', 0); return document.body.dataset.ready"), R"("1")");
  EXPECT_EQ(run("window.__show.go(1);"
                " return [document.querySelector('[data-testid=show-slide]').dataset.transition,"
                " [...document.querySelectorAll('[data-layer]')].map(l => l.dataset.layer),"
                " document.getAnimations().length]"),
            R"(["push",["incoming","outgoing"],2])");
  // The entry fade waits for the 1000 ms transition; the outgoing layer goes when it ends.
  run("window.__show.advance(900); return null");
  EXPECT_EQ(node(21, "visible"), "false");
  EXPECT_TRUE(
      run_until([&] { return run("return document.querySelector('[data-layer=outgoing]') === null") == "true"; }, 10s));
  run("window.__show.advance(1200); return null");
  EXPECT_EQ(node(21, "visible"), "true");
  EXPECT_EQ(node(21, "opacity"), "1");
}

TEST_F(ShowPlayback, LinksCarryOnlyOpenableAddressesAndTriggersPlay) {
  ASSERT_EQ(run("await window.__show.open('anim', 3); return document.body.dataset.ready"), R"("1")");
  EXPECT_EQ(run("return [...document.querySelectorAll('[data-testid=show-link]')]"
                ".map(e => [e.dataset.link, e.getAttribute('href'), e.getAttribute('target')])"),
            R"j([["javascript:alert(1)",null,null],["https://example.com/","https://example.com/","_blank"],)j"
            R"j(["next",null,null],["mailto:team@example.com","mailto:team@example.com","_blank"]])j");
  EXPECT_EQ(node(45, "visible"), "false");
  run("document.querySelector(\"[data-trigger='click:46']\").click(); return null");
  run("window.__show.advance(600); return null");
  EXPECT_EQ(run("return window.__show.triggers"), R"(["click:46"])");
  EXPECT_EQ(node(45, "visible"), "true");
  EXPECT_EQ(shown(), R"(["","",""])");
}

}  // namespace
