#include "prisk_desktop/file_work.hpp"

#include <gtk/gtk.h>

#include "prisk_desktop/file_dialog.hpp"
#include "prisk_desktop/main_thread_wait.hpp"

namespace app_prisk_lib {
namespace {

using Answered = std::function<void(std::optional<DialogAnswer>)>;

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  const auto& answered = *static_cast<Answered*>(data);
  answered(response == GTK_RESPONSE_ACCEPT ? dialog_answer(GTK_FILE_CHOOSER(dialog)) : std::nullopt);
  g_object_unref(dialog);  // the signal's emission holds its own reference until it returns
}

}  // namespace

std::optional<std::filesystem::path> documents_folder() {
  std::error_code ec;
  for (const char* dir : {g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS), g_get_home_dir()}) {
    if (dir && *dir && std::filesystem::is_directory(dir, ec)) return std::filesystem::path(dir);
  }
  return std::nullopt;
}

std::optional<DialogAnswer> NativeDialogs::ask(const DialogRequest& request) {
  auto got = ask_main_thread<std::optional<DialogAnswer>>(
      [link = link_, label = label_, request](Answered answered) {
        if (link.alive.expired()) return answered(std::nullopt);
        GtkWindow* parent = nullptr;
        if (webapp::Window* w = link.app->window(label)) parent = w->gtk_window();
        GtkFileChooserNative* dialog = file_dialog(parent, request);
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
        g_signal_connect_data(
            dialog, "response", G_CALLBACK(on_response), new Answered(std::move(answered)),
            [](gpointer data, GClosure*) { delete static_cast<Answered*>(data); }, GConnectFlags(0));
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
      },
      link_.closing);
  if (!got) return std::nullopt;
  return std::move(*got);
}

bool open_here_from_worker(const MainThreadLink& link, const std::string& label, const std::filesystem::path& path) {
  auto here = ask_main_thread<bool>(
      [link, label, path](std::function<void(bool)> answer) {
        if (link.alive.expired()) return answer(false);
        answer(link.desktop->open_here(label, path));
      },
      link.closing);
  return here.value_or(false);
}

}  // namespace app_prisk_lib
