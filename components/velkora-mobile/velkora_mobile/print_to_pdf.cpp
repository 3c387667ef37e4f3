#include "velkora_mobile/print_to_pdf.hpp"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <sys/stat.h>
#include <webkit2/webkit2.h>

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/utf8.hpp"

namespace velkora_mobile::pdf {
namespace {

struct Job {
  std::mutex mutex;
  std::condition_variable done_cv;
  bool done = false;
  std::optional<std::string> failure;

  void finish(std::optional<std::string> why) {
    std::lock_guard lock(mutex);
    if (why && !failure) failure = std::move(why);
    done = true;
    done_cv.notify_all();
  }
};

gboolean pick_file_printer(GtkPrinter* printer, gpointer data) {
  auto* name = static_cast<std::string*>(data);
  if (name->empty() && gtk_printer_is_virtual(printer) && gtk_printer_accepts_pdf(printer) &&
      std::strcmp(G_OBJECT_TYPE_NAME(gtk_printer_get_backend(printer)), "GtkPrintBackendFile") == 0)
    *name = gtk_printer_get_name(printer);
  return FALSE;
}

// On the main thread: starts the print; the job ends from the operation's signals.
void start(const std::function<WebKitWebView*()>& view_of, const std::string& uri, const Paper& paper,
           const std::shared_ptr<Job>& job) {
  WebKitWebView* view = view_of();
  if (!view) return job->finish("the window is gone");
  std::string printer;
  gtk_enumerate_printers(pick_file_printer, &printer, nullptr, TRUE);
  if (printer.empty()) return job->finish("no print-to-file printer");

  GtkPageSetup* setup = page_setup_of(paper);
  GtkPrintSettings* settings = gtk_print_settings_new();
  gtk_print_settings_set_printer(settings, printer.c_str());
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri.c_str());
  gtk_print_settings_set_paper_size(settings, gtk_page_setup_get_paper_size(setup));
  gtk_print_settings_set_orientation(settings, gtk_page_setup_get_orientation(setup));

  WebKitPrintOperation* op = webkit_print_operation_new(view);
  webkit_print_operation_set_print_settings(op, settings);
  webkit_print_operation_set_page_setup(op, setup);
  g_object_unref(settings);
  g_object_unref(setup);
  auto* held = new std::shared_ptr<Job>(job);
  g_signal_connect(op, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* e, gpointer data) {
                     (*static_cast<std::shared_ptr<Job>*>(data))->failure = e ? e->message : "the print failed";
                   }),
                   held);
  g_signal_connect_data(
      op, "finished", G_CALLBACK(+[](WebKitPrintOperation* self, gpointer data) {
        auto& j = *static_cast<std::shared_ptr<Job>*>(data);
        j->finish(std::nullopt);
        g_object_unref(self);
      }),
      held, [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<Job>*>(data); }, GConnectFlags(0));
  webkit_print_operation_print(op);
}

// Within half a millimetre: the desktop's paper table holds its sizes in whole points.
bool same_size(double a, double b) { return a > b - 0.5 && a < b + 0.5; }

}  // namespace

GtkPageSetup* page_setup_of(const Paper& paper) {
  GtkPaperSize* size = nullptr;
  GList* known = gtk_paper_size_get_paper_sizes(FALSE);
  for (GList* at = known; at; at = at->next) {
    auto* candidate = static_cast<GtkPaperSize*>(at->data);
    if (!size && same_size(gtk_paper_size_get_width(candidate, GTK_UNIT_MM), paper.short_side()) &&
        same_size(gtk_paper_size_get_height(candidate, GTK_UNIT_MM), paper.long_side()))
      size = gtk_paper_size_copy(candidate);
  }
  g_list_free_full(known, reinterpret_cast<GDestroyNotify>(gtk_paper_size_free));
  if (!size) {
    const std::string shown = plain_number(paper.short_side()) + " × " + plain_number(paper.long_side()) + " mm";
    size = gtk_paper_size_new_custom("velkora", shown.c_str(), paper.short_side(), paper.long_side(), GTK_UNIT_MM);
  }
  GtkPageSetup* setup = gtk_page_setup_new();
  gtk_page_setup_set_paper_size(setup, size);
  gtk_page_setup_set_orientation(
      setup, paper.prints_landscape() ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_MM);
  gtk_paper_size_free(size);
  return setup;
}

bool FileState::operator==(const FileState& o) const {
  return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtime_sec == o.mtime_sec &&
         mtime_nsec == o.mtime_nsec;
}

FileState file_state(const std::filesystem::path& p) {
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

bool is_new_pdf(const FileState& before, const std::filesystem::path& path) {
  const FileState after = file_state(path);
  if (!after.exists || after.size == 0 || after == before) return false;
  std::ifstream in(path, std::ios::binary);
  char head[5] = {};
  in.read(head, 5);
  return in.gcount() == 5 && std::memcmp(head, "%PDF-", 5) == 0;
}

std::expected<void, error::Error> print_to_pdf(std::function<WebKitWebView*()> view, const std::filesystem::path& path,
                                               const Paper& paper) {
  auto valid = paper.validated();
  if (!valid) return std::unexpected(valid.error());
  if (!path.is_absolute())
    return std::unexpected(error::Error::message("not an absolute path: " + base::utf8::repaired(path.native())));
  char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri)
    return std::unexpected(error::Error::message("not an absolute path: " + base::utf8::repaired(path.native())));
  const std::string file_uri = uri;
  g_free(uri);

  const FileState before = file_state(path);
  auto job = std::make_shared<Job>();
  struct Start {
    std::function<WebKitWebView*()> view;
    std::string uri;
    Paper paper;
    std::shared_ptr<Job> job;
  };
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        auto* s = static_cast<Start*>(data);
        start(s->view, s->uri, s->paper, s->job);
        return G_SOURCE_REMOVE;
      },
      new Start{std::move(view), file_uri, paper, job}, [](gpointer data) { delete static_cast<Start*>(data); });

  std::unique_lock lock(job->mutex);
  if (!job->done_cv.wait_for(lock, kPrintWait, [&] { return job->done; }))
    return std::unexpected(error::Error::message("the PDF print did not finish within 120 s"));
  if (job->failure) return std::unexpected(error::Error::message(*job->failure));
  lock.unlock();
  if (!is_new_pdf(before, path)) return std::unexpected(error::Error::message("the PDF was not written"));
  return {};
}

}  // namespace velkora_mobile::pdf
