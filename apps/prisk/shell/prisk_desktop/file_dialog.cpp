#include "prisk_desktop/file_dialog.hpp"

#include <gtk/gtk.h>

namespace app_prisk_lib {

GtkFileChooserNative* file_dialog(GtkWindow* parent, const DialogRequest& r) {
  const GtkFileChooserAction action =
      r.kind == DialogKind::Open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE;
  // A null title keeps the chooser's own.
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(r.title ? r.title->c_str() : nullptr, parent, action, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, r.filter_name.c_str());
  gtk_file_filter_add_pattern(filter, ("*." + r.extension).c_str());
  gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  if (r.folder) gtk_file_chooser_set_current_folder(chooser, r.folder->c_str());
  if (r.file_name && r.kind == DialogKind::Save) gtk_file_chooser_set_current_name(chooser, r.file_name->c_str());
  if (r.kind == DialogKind::Save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  return dialog;
}

GtkFileChooserNative* pptx_dialog(GtkWindow* parent, const std::optional<DialogText>& texts, DialogKind kind) {
  return file_dialog(parent, pptx_request(kind, texts));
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
