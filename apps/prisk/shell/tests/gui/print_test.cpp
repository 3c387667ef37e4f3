// Printing in the real window: File › Print shows the deck's pages in its preview, and the panel's
// Export PDF writes the handouts through the shell's own PDF path into the file the save dialog chose.
#include <cairo.h>

#include <algorithm>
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

// The preview's page on show: its number, its pictures decoded out of all, and whether its box lies
// inside the frame; or what is wrong.
constexpr std::string_view shown_page =
    "const f = document.querySelector('[data-testid=print-preview]'); const d = f?.contentDocument;"
    "if (!d) return 'no frame';"
    "const shown = [...d.querySelectorAll('.vk-print-page')].filter((p) => d.defaultView.getComputedStyle(p).display "
    "!== 'none');"
    "if (shown.length !== 1) return 'pages shown: ' + shown.length;"
    "const p = shown[0]; const imgs = [...p.querySelectorAll('img')]; const r = p.getBoundingClientRect();"
    "const z = Number(d.documentElement.style.zoom || 1);"
    "const inside = r.width > 0 && r.height > 0 && r.right * z <= f.clientWidth + 1 && r.bottom * z <= f.clientHeight "
    "+ 1;"
    "return p.dataset.page + ' ' + imgs.filter((i) => i.complete && i.naturalWidth > 0).length + '/' + imgs.length +"
    " (inside ? ' inside' : ' outside')";

// The share of the preview frame's pixels, as the window painted them, that are the page's white.
double white_share(webapp::Window* w) {
  const std::string box =
      run_script(w->view(),
                 "const r = document.querySelector('[data-testid=print-preview]')?.getBoundingClientRect();"
                 "return r ? [r.x, r.y, r.width, r.height].map(Math.round).join(' ') : ''");
  int x = 0, y = 0, width = 0, height = 0;
  if (std::sscanf(box.c_str(), "\"%d %d %d %d\"", &x, &y, &width, &height) != 4 || width <= 0 || height <= 0) return -1;
  cairo_surface_t* shot = gui_test::snapshot(w->view());
  if (!shot) return -1;
  cairo_surface_flush(shot);
  const unsigned char* data = cairo_image_surface_get_data(shot);
  const int stride = cairo_image_surface_get_stride(shot);
  const int right = std::min(x + width, cairo_image_surface_get_width(shot));
  const int bottom = std::min(y + height, cairo_image_surface_get_height(shot));
  long white = 0, all = 0;
  for (int row = std::max(y, 0); row < bottom; ++row)
    for (int col = std::max(x, 0); col < right; ++col) {
      const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + row * stride + col * 4);
      white += (pixel & 0xffffff) == 0xffffff ? 1 : 0;
      ++all;
    }
  cairo_surface_destroy(shot);
  return all > 0 ? static_cast<double>(white) / all : -1;
}

bool preview_shows(webapp::Window* w, std::string_view wanted) {
  return run_until([&] { return run_script(w->view(), shown_page) == "\"" + std::string(wanted) + "\""; }, 20s);
}

TEST_F(PrintWindow, ThePreviewDrawsThePageOnShowForEveryLayout) {
  webapp::Window* main = start({corpus_deck("ph-populated-placeholders.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(slide_is_drawn(main));
  run_script(main->view(),
             "document.querySelector('[data-testid=ribbon-file]').click();"
             " await new Promise(r => setTimeout(r, 100));"
             " document.querySelector('[data-testid=backstage-print]').click(); return null");
  ASSERT_TRUE(preview_pages_become(main, "9")) << text_of(main, "print-error");
  EXPECT_TRUE(preview_shows(main, "1 1/1 inside")) << run_script(main->view(), shown_page);
  // A 4:3 slide fills its slide-sized page: most of the frame is the page's white, not the grey round it.
  EXPECT_GT(white_share(main), 0.3);

  run_script(main->view(), "document.querySelector('[aria-label=\"Next page\"]').click(); return null");
  EXPECT_TRUE(preview_shows(main, "2 1/1 inside")) << run_script(main->view(), shown_page);
  EXPECT_EQ(text_of(main, "print-page-count"), "\"Page 2 of 9\"");

  choose(main, "Print layout", "handout4");
  ASSERT_TRUE(preview_pages_become(main, "3")) << text_of(main, "print-error");
  EXPECT_TRUE(preview_shows(main, "2 4/4 inside")) << run_script(main->view(), shown_page);
  run_script(main->view(), "document.querySelector('[aria-label=\"Previous page\"]').click(); return null");
  EXPECT_TRUE(preview_shows(main, "1 4/4 inside")) << run_script(main->view(), shown_page);
  EXPECT_GT(white_share(main), 0.2);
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
