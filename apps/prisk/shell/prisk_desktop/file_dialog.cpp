#include "prisk_desktop/file_dialog.hpp"

#include <gtk/gtk.h>

namespace app_prisk_lib {

GtkFileChooserNative* pptx_dialog(GtkWindow* parent, const std::optional<DialogText>& texts, DialogKind kind) {
  const DialogText t = texts.value_or(DialogText{});
  GtkFileChooserAction action = kind == DialogKind::Open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE;
  // A null title keeps the chooser's own.
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(t.title ? t.title->c_str() : nullptr, parent, action, nullptr, nullptr);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, t.filter_or_default().c_str());
  gtk_file_filter_add_pattern(filter, "*.pptx");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);  // takes the floating reference
  if (kind == DialogKind::Save) gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  return dialog;
}

std::optional<DialogAnswer> dialog_answer(GtkFileChooser* chooser) {
  GFile* file = gtk_file_chooser_get_file(chooser);
  if (!file) return std::nullopt;
  std::optional<DialogAnswer> out;
  if (char* path = g_file_get_path(file)) {
    out = DialogAnswer(std::filesystem::path(path));
    g_free(path);
  } else if (char* uri = g_file_get_uri(file)) {
    out = DialogAnswer(DialogUrl{uri});
    g_free(uri);
  }
  g_object_unref(file);
  return out;
}

}  // namespace app_prisk_lib
