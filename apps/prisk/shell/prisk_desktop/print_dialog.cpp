#include "prisk_desktop/print_dialog.hpp"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <webkit2/webkit2.h>

#include "velkora_mobile/print_to_pdf.hpp"

namespace app_prisk_lib {
namespace {

// The file printer's settings: the file it proposes. Without any, it proposes "output.pdf" in the
// program's working folder.
GtkPrintSettings* proposed_file(const std::optional<std::filesystem::path>& deck,
                                const std::optional<std::filesystem::path>& folder) {
  GtkPrintSettings* settings = gtk_print_settings_new();
  std::optional<std::filesystem::path> pdf;
  if (deck && deck->has_filename()) pdf = std::filesystem::path(*deck).replace_extension(".pdf");
  else if (folder) pdf = *folder / "output.pdf";
  if (pdf) {
    if (char* uri = g_filename_to_uri(pdf->c_str(), nullptr, nullptr)) {
      gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
      g_free(uri);
    }
  }
  return settings;
}

}  // namespace

void run_print_dialog(WebKitWebView* view, GtkWindow* parent, const std::optional<velkora_mobile::pdf::Paper>& sheet,
                      const std::optional<std::filesystem::path>& deck,
                      const std::optional<std::filesystem::path>& folder) {
  GtkWidget* widget = gtk_print_unix_dialog_new(nullptr, parent);
  GtkPrintUnixDialog* dialog = GTK_PRINT_UNIX_DIALOG(widget);
  // What the engine's printing does itself, as its own dialog offers it.
  gtk_print_unix_dialog_set_manual_capabilities(
      dialog, static_cast<GtkPrintCapabilities>(GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES |
                                                GTK_PRINT_CAPABILITY_COLLATE | GTK_PRINT_CAPABILITY_REVERSE |
                                                GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_GENERATE_PDF |
                                                GTK_PRINT_CAPABILITY_GENERATE_PS | GTK_PRINT_CAPABILITY_NUMBER_UP |
                                                GTK_PRINT_CAPABILITY_NUMBER_UP_LAYOUT));
  gtk_print_unix_dialog_set_embed_page_setup(dialog, TRUE);
  GtkPrintSettings* proposed = proposed_file(deck, folder);
  gtk_print_unix_dialog_set_settings(dialog, proposed);
  g_object_unref(proposed);
  if (sheet) {
    GtkPageSetup* setup = velkora_mobile::pdf::page_setup_of(*sheet);
    gtk_print_unix_dialog_set_page_setup(dialog, setup);
    g_object_unref(setup);
  }
  if (gtk_dialog_run(GTK_DIALOG(widget)) == GTK_RESPONSE_OK) {
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
    GtkPageSetup* chosen = gtk_print_unix_dialog_get_page_setup(dialog);
    if (GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog))
      gtk_print_settings_set_printer(settings, gtk_printer_get_name(printer));
    gtk_print_settings_set_paper_size(settings, gtk_page_setup_get_paper_size(chosen));
    gtk_print_settings_set_orientation(settings, gtk_page_setup_get_orientation(chosen));
    WebKitPrintOperation* op = webkit_print_operation_new(view);
    webkit_print_operation_set_print_settings(op, settings);
    webkit_print_operation_set_page_setup(op, chosen);
    g_object_unref(settings);
    g_signal_connect(op, "finished", G_CALLBACK(+[](WebKitPrintOperation* self, gpointer) { g_object_unref(self); }),
                     nullptr);
    webkit_print_operation_print(op);
  }
  gtk_widget_destroy(widget);
}

}  // namespace app_prisk_lib
