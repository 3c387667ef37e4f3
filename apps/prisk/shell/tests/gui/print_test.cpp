// Printing in the real window: File › Print shows the deck's pages in its preview; Print opens the
// desktop's print dialog on the pages' own sheet and gives the editor back as it was; the panel's
// Export PDF writes the handouts through the shell's own PDF path into the file the save dialog chose.
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <array>
#include <cstdint>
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
  const auto tally = gui_test::tally_pixels(w->view(), "[data-testid=print-preview]",
                                            [](std::uint32_t pixel) { return pixel == 0xffffff; });
  return tally && tally->all > 0 ? static_cast<double>(tally->wanted) / tally->all : -1;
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

// A person at the desktop's print dialog: notes the sheet it opened on, chooses the file printer,
// writing to `file`, and presses Print. The dialog waits for the user in a main loop of its own, in
// which this runs from a timer.
struct PrintDialogUser {
  std::filesystem::path file;
  std::string sheet;    // "W x H mm portrait|landscape", as the dialog first showed it
  std::string printer;  // the file printer's name, as the dialog lists it
  bool printed = false;
  int looks = 0;
};

gboolean file_printer(GtkPrinter* printer, gpointer data) {
  auto* name = static_cast<std::string*>(data);
  if (name->empty() && std::string_view(G_OBJECT_TYPE_NAME(gtk_printer_get_backend(printer))) == "GtkPrintBackendFile")
    *name = gtk_printer_get_name(printer);
  return FALSE;
}

gboolean use_print_dialog(gpointer data) {
  auto* user = static_cast<PrintDialogUser*>(data);
  GtkPrintUnixDialog* dialog = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at; at = at->next)
    if (GTK_IS_PRINT_UNIX_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data)))
      dialog = GTK_PRINT_UNIX_DIALOG(at->data);
  g_list_free(windows);
  if (!dialog) return G_SOURCE_CONTINUE;
  // As a person does: the dialog is up a while before its printer is chosen.
  if (++user->looks < 5) return G_SOURCE_CONTINUE;
  if (user->sheet.empty()) {
    GtkPageSetup* setup = gtk_print_unix_dialog_get_page_setup(dialog);
    char text[96];
    std::snprintf(text, sizeof text, "%.1f x %.1f mm %s", gtk_page_setup_get_paper_width(setup, GTK_UNIT_MM),
                  gtk_page_setup_get_paper_height(setup, GTK_UNIT_MM),
                  gtk_page_setup_get_orientation(setup) == GTK_PAGE_ORIENTATION_LANDSCAPE ? "landscape" : "portrait");
    user->sheet = text;
  }
  std::string& printer = user->printer;
  if (printer.empty()) gtk_enumerate_printers(file_printer, &printer, nullptr, TRUE);
  GtkPrinter* selected = gtk_print_unix_dialog_get_selected_printer(dialog);
  if (!selected || printer != gtk_printer_get_name(selected)) {
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
    char* uri = g_filename_to_uri(user->file.c_str(), nullptr, nullptr);
    gtk_print_settings_set_printer(settings, printer.c_str());
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_unix_dialog_set_settings(dialog, settings);
    g_free(uri);
    g_object_unref(settings);
    return G_SOURCE_CONTINUE;
  }
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  user->printed = true;
  return G_SOURCE_REMOVE;
}

// The rows of the PDF's first page, rendered small, that hold anything but white: the first and the
// last one's distance from the top, as fractions of the page's height ("top bottom").
std::string inked_rows(const std::filesystem::path& pdf) {
  const std::string command = "pdftoppm -f 1 -l 1 -r 24 -gray '" + pdf.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "no pdftoppm";
  std::string bytes;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) bytes.append(buffer.data(), n);
  pclose(pipe);
  int width = 0, height = 0, max = 0, used = 0;
  if (std::sscanf(bytes.c_str(), "P5 %d %d %d%n", &width, &height, &max, &used) != 3 || width <= 0 || height <= 0)
    return "not a picture";
  const std::size_t start = static_cast<std::size_t>(used) + 1;
  if (bytes.size() < start + static_cast<std::size_t>(width) * height) return "a short picture";
  int first = -1, last = -1;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      if (static_cast<unsigned char>(bytes[start + static_cast<std::size_t>(row) * width + col]) < 240) {
        if (first < 0) first = row;
        last = row;
      }
  char text[64];
  std::snprintf(text, sizeof text, "%.2f %.2f", static_cast<double>(first) / height,
                static_cast<double>(last + 1) / height);
  return text;
}

// How many pixels of the element's box, as the window painted it, are not white; -1 without a box.
long inked_pixels(webapp::Window* w, std::string_view selector) {
  const auto tally = gui_test::tally_pixels(w->view(), selector, [](std::uint32_t pixel) { return pixel != 0xffffff; });
  return tally ? tally->wanted : -1;
}

TEST_F(PrintWindow, PrintingToAFilePrintsThePreviewsSheetsWithTheSlideCentredAndGivesTheEditorBack) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(slide_is_drawn(main));
  constexpr std::string_view stage = "[data-testid=slide-view]";
  constexpr std::string_view thumbnail = "[data-testid=thumbnail]";

  run_script(main->view(),
             "document.querySelector('[data-testid=ribbon-file]').click();"
             " await new Promise(r => setTimeout(r, 100));"
             " document.querySelector('[data-testid=backstage-print]').click(); return null");
  ASSERT_TRUE(preview_pages_become(main, "2")) << text_of(main, "print-error");

  // Framed slides, so that the first page's inked rows are the slide's box (on the slide's own
  // sheet the frame lies on the sheet's edge, and the pictures in the middle are what is inked).
  run_script(main->view(),
             "[...document.querySelectorAll('[data-testid=print-panel] label')].find((l) => l.textContent ==="
             " 'Frame slides').click(); return null");
  struct Case {
    std::string_view paper, orientation;
    std::string_view sheet;  // as the dialog opens on it
    std::string_view pdf;    // the written pages' size
    double top;              // where the inked rows begin, as a share of the sheet's height
  };
  const Case cases[] = {
      {"slide", "auto", "254.0 x 190.5 mm landscape", "720 x 540 pts", 0.46},
      {"A4", "portrait", "210.0 x 297.0 mm portrait", "595 x 842 pts", 0.25},
      {"A4", "auto", "297.0 x 210.0 mm landscape", "842 x 595 pts", 0.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.paper) + " " + std::string(c.orientation));
    choose(main, "Paper size", c.paper);
    choose(main, "Orientation", c.orientation);
    gui_test::run_for(500ms);
    ASSERT_TRUE(preview_shows(main, "1 1/1 inside")) << run_script(main->view(), shown_page);

    PrintDialogUser user;
    user.file = dir / (std::string(c.paper) + "-" + std::string(c.orientation) + ".pdf");
    const guint timer = g_timeout_add(200, use_print_dialog, &user);
    run_script(main->view(), "document.querySelector('[data-testid=print-button]').click(); return null");
    const bool written = run_until([&] { return user.printed && !pdfinfo(user.file).empty(); }, 60s);
    if (!user.printed) g_source_remove(timer);
    ASSERT_TRUE(written) << "dialog answered: " << user.printed;
    gui_test::run_for(1s);
    // The dialog opened on the pages' own sheet, and the file holds exactly the preview's pages.
    EXPECT_EQ(user.sheet, c.sheet);
    // The panel tells the user to choose the printer by the name the dialog lists it under.
    EXPECT_NE(text_of(main, "print-os-note").find("“" + user.printer + "”"), std::string::npos)
        << text_of(main, "print-os-note") << " " << user.printer;
    const std::string info = pdfinfo(user.file);
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find(c.pdf), std::string::npos) << info;
    // The slide lies as far from the sheet's top as from its bottom, where the page's geometry puts it.
    const std::string rows = inked_rows(user.file);
    double top = 0, bottom = 0;
    ASSERT_EQ(std::sscanf(rows.c_str(), "%lf %lf", &top, &bottom), 2) << rows;
    EXPECT_NEAR(top, c.top, 0.05) << rows;
    EXPECT_NEAR(top, 1 - bottom, 0.02) << rows;
  }

  // Back in the editor, the slide and its thumbnail are drawn.
  run_script(main->view(),
             "(document.activeElement ?? document.body).dispatchEvent("
             " new KeyboardEvent('keydown', {key: 'Escape', code: 'Escape', bubbles: true})); return null");
  ASSERT_TRUE(run_until([&] { return text_of(main, "print-panel") == "null"; }, 10s));
  // The first slide's two pictures on the stage and in its thumbnail.
  EXPECT_TRUE(run_until([&] { return inked_pixels(main, stage) > 3000 && inked_pixels(main, thumbnail) > 300; }, 5s))
      << inked_pixels(main, stage) << " " << inked_pixels(main, thumbnail);
  EXPECT_EQ(toasts(main), "[]");
}

// A person at the print dialog who picks the file printer in its list and keeps the file it proposes.
struct FilePrinterPicker {
  std::string printer;  // the file printer's name
  bool printed = false;
  int looks = 0;
};

// The column of the list's model that holds the row's printer, or -1.
int printer_column(GtkTreeModel* model, GtkTreeIter* row) {
  for (int c = 0; c < gtk_tree_model_get_n_columns(model); ++c) {
    if (!g_type_is_a(gtk_tree_model_get_column_type(model, c), G_TYPE_OBJECT)) continue;
    GObject* value = nullptr;
    gtk_tree_model_get(model, row, c, &value, -1);
    const bool printer = value && GTK_IS_PRINTER(value);
    if (value) g_object_unref(value);
    if (printer) return c;
  }
  return -1;
}

void find_printer_list(GtkWidget* widget, gpointer data) {
  auto** found = static_cast<GtkTreeView**>(data);
  if (*found) return;
  if (GTK_IS_TREE_VIEW(widget)) {
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
    GtkTreeIter row;
    if (model && gtk_tree_model_get_iter_first(model, &row) && printer_column(model, &row) >= 0)
      *found = GTK_TREE_VIEW(widget);
    return;
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), find_printer_list, data);
}

// Selects the row of the printer named `name` in the dialog's list; false while it is not listed.
bool select_printer(GtkPrintUnixDialog* dialog, const std::string& name) {
  GtkTreeView* list = nullptr;
  find_printer_list(GTK_WIDGET(dialog), &list);
  if (!list) return false;
  GtkTreeModel* model = gtk_tree_view_get_model(list);
  GtkTreeIter row;
  for (bool more = gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row)) {
    const int column = printer_column(model, &row);
    GObject* printer = nullptr;
    if (column >= 0) gtk_tree_model_get(model, &row, column, &printer, -1);
    const bool wanted = printer && name == gtk_printer_get_name(GTK_PRINTER(printer));
    if (printer) g_object_unref(printer);
    if (wanted) {
      gtk_tree_selection_select_iter(gtk_tree_view_get_selection(list), &row);
      return true;
    }
  }
  return false;
}

gboolean pick_file_printer(gpointer data) {
  auto* user = static_cast<FilePrinterPicker*>(data);
  GtkPrintUnixDialog* dialog = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* at = windows; at; at = at->next)
    if (GTK_IS_PRINT_UNIX_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data)))
      dialog = GTK_PRINT_UNIX_DIALOG(at->data);
  g_list_free(windows);
  if (!dialog || ++user->looks < 5) return G_SOURCE_CONTINUE;
  if (user->looks > 150) {  // the file printer never came: the dialog is cancelled, the case fails
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    return G_SOURCE_REMOVE;
  }
  if (user->printer.empty()) gtk_enumerate_printers(file_printer, &user->printer, nullptr, TRUE);
  GtkPrinter* selected = gtk_print_unix_dialog_get_selected_printer(dialog);
  if (!selected || user->printer != gtk_printer_get_name(selected)) {
    (void)select_printer(dialog, user->printer);
    return G_SOURCE_CONTINUE;
  }
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  user->printed = true;
  return G_SOURCE_REMOVE;
}

TEST_F(PrintWindow, PrintToFileProposesTheDecksNameInTheDecksFolder) {
  webapp::Window* main = start({corpus_deck("shp-picture.pptx", "Quarterly review.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(slide_is_drawn(main));
  run_script(main->view(),
             "document.querySelector('[data-testid=ribbon-file]').click();"
             " await new Promise(r => setTimeout(r, 100));"
             " document.querySelector('[data-testid=backstage-print]').click(); return null");
  ASSERT_TRUE(preview_pages_become(main, "2")) << text_of(main, "print-error");

  FilePrinterPicker user;
  const guint timer = g_timeout_add(200, pick_file_printer, &user);
  run_script(main->view(), "document.querySelector('[data-testid=print-button]').click(); return null");
  const std::filesystem::path proposed = dir / "Quarterly review.pdf";
  const bool written = run_until([&] { return user.printed && !pdfinfo(proposed).empty(); }, 60s);
  if (!user.printed) g_source_remove(timer);
  EXPECT_TRUE(written) << "dialog answered: " << user.printed;
  EXPECT_FALSE(std::filesystem::exists("output.pdf"));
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
