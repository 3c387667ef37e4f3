// Printing in the real window: File › Print shows the deck's pages, and the panel's Export PDF writes
// the handouts through the shell's own PDF path into the file the save dialog chose.
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "page_driver.hpp"
#include "prisk_shell/file_commands.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;

// A save dialog that answers every request with one path and remembers what it was asked.
struct ScriptedSave : app_prisk_lib::DialogService {
  std::filesystem::path answer;
  std::mutex lock;
  std::vector<app_prisk_lib::DialogRequest> asked;
  std::optional<app_prisk_lib::DialogAnswer> ask(const app_prisk_lib::DialogRequest& request) override {
    std::lock_guard held(lock);
    asked.push_back(request);
    return app_prisk_lib::DialogAnswer{answer};
  }
};

// What pdfinfo says of a file, or "" when it cannot read it.
std::string pdfinfo(const std::filesystem::path& file) {
  std::string out;
  const std::string command = "pdfinfo '" + file.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  pclose(pipe);
  return out;
}

class PrintWindow : public gui_test::RealPage {
 protected:
  PrintWindow() : save(std::make_shared<ScriptedSave>()) { dialogs = save; }
  std::shared_ptr<ScriptedSave> save;
};

// Chooses a value of the print panel's select with this label, as the user does.
void choose(webapp::Window* w, std::string_view label, std::string_view value) {
  run_script(w->view(),
             "const l = [...document.querySelectorAll('[data-testid=print-panel] label')].find(l => l.firstChild"
             "?.textContent === '" +
                 std::string(label) +
                 "'); const s = l.control;"
                 " Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'value').set.call(s, '" +
                 std::string(value) + "'); s.dispatchEvent(new Event('change', {bubbles: true})); return null");
}

bool preview_pages_become(webapp::Window* w, std::string_view wanted) {
  return run_until(
      [&] {
        return run_script(w->view(),
                          "return document.querySelector('[data-testid=print-preview]')?.dataset.pages ?? null") ==
               "\"" + std::string(wanted) + "\"";
      },
      20s);
}

TEST_F(PrintWindow, ExportsHandoutsThroughTheShellsPdfPath) {
  webapp::Window* main = start({corpus_deck("txt-font-props.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "txt-font-props.pptx – Velkora Prisk")) << title(main);
  ASSERT_TRUE(slide_is_drawn(main));
  save->answer = dir / "handouts.pdf";

  run_script(main->view(),
             "document.querySelector('[data-testid=ribbon-file]').click();"
             " await new Promise(r => setTimeout(r, 100));"
             " document.querySelector('[data-testid=backstage-print]').click(); return null");
  ASSERT_TRUE(preview_pages_become(main, "5")) << text_of(main, "print-error");
  choose(main, "Print layout", "handout2");
  choose(main, "Paper size", "A4");
  ASSERT_TRUE(preview_pages_become(main, "3")) << text_of(main, "print-error");

  run_script(main->view(), "document.querySelector('[data-testid=print-export-pdf]').click(); return null");
  ASSERT_TRUE(run_until(
      [&] { return std::filesystem::exists(dir / "handouts.pdf") && text_of(main, "pdf-busy") == "null"; }, 120s));
  {
    std::lock_guard held(save->lock);
    ASSERT_EQ(save->asked.size(), 1u);
    EXPECT_EQ(save->asked[0].file_name, std::optional<std::string>("txt-font-props.pdf"));
    EXPECT_EQ(save->asked[0].title, std::optional<std::string>("Export PDF"));
  }
  const std::string info = pdfinfo(dir / "handouts.pdf");
  std::smatch pages, size;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex(R"(Pages:\s+(\d+))"))) << info;
  EXPECT_EQ(pages[1].str(), "3") << info;
  ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) << info;
  EXPECT_NEAR(std::stod(size[1].str()), 595.28, 1.5) << info;
  EXPECT_NEAR(std::stod(size[2].str()), 841.89, 1.5) << info;
  EXPECT_EQ(toasts(main), "[]");
  EXPECT_EQ(run_script(main->view(), "return document.getElementById('velkora-print-root') === null"), "true");
}

}  // namespace
