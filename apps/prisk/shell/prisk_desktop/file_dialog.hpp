#pragma once
// File dialogs over the desktop's native file chooser: one filter, the request's title (or the
// chooser's own), file name and starting folder. `pptx_dialog` is the PPTX preset: one filter for
// "pptx" files named by the page's texts (or "PowerPoint presentation").
#include <optional>

#include "prisk_shell/dialog_text.hpp"
#include "prisk_shell/file_commands.hpp"
#include "prisk_shell/opened_file.hpp"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkFileChooserNative GtkFileChooserNative;
typedef struct _GtkFileChooser GtkFileChooser;

namespace app_prisk_lib {

// A new dialog, not shown yet; the caller owns the reference. `parent` may be null.
GtkFileChooserNative* file_dialog(GtkWindow* parent, const DialogRequest& request);
GtkFileChooserNative* pptx_dialog(GtkWindow* parent, const std::optional<DialogText>& texts, DialogKind kind);

// What the user chose: a local path when the file has one, else its address; none when nothing
// was chosen.
std::optional<DialogAnswer> dialog_answer(GtkFileChooser* chooser);

}  // namespace app_prisk_lib
