#include "real_page.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cctype>
#include <fstream>

#include "page_driver.hpp"

namespace app_prisk_lib {
const AssetTable& real_page_assets();
}

namespace gui_test {

using namespace std::chrono_literals;

void RealPage::SetUp() {
  auto built = app_prisk_lib::build_app_context(app_prisk_lib::real_page_assets());
  ASSERT_TRUE(built) << built.error();
  ctx = std::make_unique<app_prisk_lib::AppContext>(std::move(*built));
  char tmpl[] = "/tmp/prisk-real-page-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  dir = tmpl;
  app_prisk_lib::ShellSettings settings;
  settings.exit = [this](int code) { exits.push_back(code); };
  settings.dialogs = dialogs;
  settings.pictures = pictures;
  shell = std::make_unique<app_prisk_lib::Shell>(*ctx, std::move(settings));
}

void RealPage::TearDown() {
  shell.reset();
  run_for(50ms);
  std::filesystem::remove_all(dir);
}

webapp::Window* RealPage::start(std::vector<std::filesystem::path> launch) {
  if (!launch.empty()) shell->offer(std::move(launch));
  shell->open_configured_windows();
  shell->setup(dir);
  return window("main");
}

webapp::Window* RealPage::window(std::string_view label) {
  webapp::Window* w = nullptr;
  const bool up = run_until(
      [&] {
        w = shell->app().window(label);
        return w && run_script(w->view(), "return document.querySelector('[data-testid=app-root]') !== null") == "true";
      },
      30s);
  return up ? w : nullptr;
}

std::filesystem::path RealPage::corpus_deck(std::string_view name, std::string_view as) {
  const std::filesystem::path to = dir / std::string(as.empty() ? name : as);
  std::filesystem::copy_file(std::filesystem::path(PRISK_CORPUS) / "pptx" / std::string(name), to);
  // The user's own copy, which a save may replace (the corpus itself is read-only).
  std::filesystem::permissions(to, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  return to;
}

std::filesystem::path RealPage::fixture_deck(std::string_view name) {
  const std::filesystem::path to = dir / std::string(name);
  std::filesystem::copy_file(
      std::filesystem::path(PRISK_SOURCE_DIR) / "apps/prisk/shell/tests/gui/fixtures" / std::string(name), to);
  return to;
}

std::filesystem::path RealPage::put(std::string_view name, std::string_view bytes) {
  const std::filesystem::path to = dir / std::string(name);
  std::ofstream(to, std::ios::binary) << bytes;
  return to;
}

std::string RealPage::title(webapp::Window* w) {
  const char* t = gtk_window_get_title(w->gtk_window());
  return t ? t : "";
}

bool RealPage::title_becomes(webapp::Window* w, std::string_view wanted, std::chrono::milliseconds limit) {
  return run_until([&] { return title(w) == wanted; }, limit);
}

std::string RealPage::drawn_slide(webapp::Window* w, std::string_view wanted, std::chrono::milliseconds limit) {
  std::string answer;
  run_until(
      [&] {
        answer = drawn_slide_now(w->view());
        return wanted.empty() ? !answer.empty() && std::isdigit(static_cast<unsigned char>(answer[0]))
                              : answer == wanted;
      },
      limit);
  return answer;
}

::testing::AssertionResult RealPage::slide_is_drawn(webapp::Window* w) {
  const std::string answer = drawn_slide(w);
  if (!answer.empty() && std::isdigit(static_cast<unsigned char>(answer[0]))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no slide drawn: " << answer;
}

std::string RealPage::toasts(webapp::Window* w) {
  return run_script(
      w->view(),
      "return [...document.querySelectorAll('[data-testid=toast]')].map(t => t.querySelector('span').textContent)");
}

std::string RealPage::text_of(webapp::Window* w, std::string_view test_id) {
  return run_script(w->view(), "const e = document.querySelector('[data-testid=\"" + std::string(test_id) +
                                   "\"]'); return e ? e.textContent : null");
}

void RealPage::open_tab(webapp::Window* w, std::string_view name) {
  run_script(w->view(),
             "[...document.querySelectorAll('[data-testid=ribbon] [role=tab]')].find(t => t.textContent === '" +
                 std::string(name) + "').click(); return null");
}

bool RealPage::press(webapp::Window* w, std::string_view label) {
  const std::string button =
      "document.querySelector('[data-testid=ribbon] button[aria-label=\"" + std::string(label) + "\"]')";
  return run_until(
      [&] {
        return run_script(w->view(), "const b = " + button +
                                         "; if (!b || b.disabled) return false; b.click(); return true") == "true";
      },
      10s);
}

std::string RealPage::engine(webapp::Window* w, std::string_view expression) {
  return run_script(w->view(),
                    "const reply = JSON.parse(await __velkora.invoke('dispatch',"
                    " {request: JSON.stringify({type: 'getPresentation'})}));"
                    " const p = reply.ok.presentation; return " +
                        std::string(expression));
}

bool RealPage::engine_becomes(webapp::Window* w, std::string_view expression, std::string_view wanted) {
  return run_until([&] { return engine(w, expression) == wanted; }, 10s);
}

::testing::AssertionResult RealPage::delete_every_shape(webapp::Window* w, std::string_view label,
                                                        std::string_view name) {
  run_script(w->view(),
             "for (const [key, ctrlKey] of [['a', true], ['Delete', false]])"
             " window.dispatchEvent(new KeyboardEvent('keydown', {key, ctrlKey, bubbles: true, cancelable: true}));"
             " return null");
  const std::string edited = "• " + std::string(name) + " – Velkora Prisk";
  if (!title_becomes(w, edited)) return ::testing::AssertionFailure() << "title " << title(w);
  if (!run_until([&] { return shell->docs().get(label)->close_guard.load(); }, 10s))
    return ::testing::AssertionFailure() << "the close guard was not set";
  return ::testing::AssertionSuccess();
}

std::string RealPage::dialog_heading(webapp::Window* w) {
  return run_script(w->view(), "return document.querySelector('[role=dialog] h2')?.textContent ?? null");
}

void RealPage::press_dialog_button(webapp::Window* w, std::string_view text) {
  std::string quoted;
  for (char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  run_script(w->view(), "[...document.querySelectorAll('[role=dialog] button')].find(b => b.textContent === \"" +
                            quoted + "\").click(); return null");
}

}  // namespace gui_test
