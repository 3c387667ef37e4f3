#pragma once
// The PPTX file dialog over the desktop's native file chooser: one filter for "pptx" files, named
// by the page's texts (or "PowerPoint presentation"), the page's title when it gives one, no
// starting folder and no file name. The caller runs it as an open or a save dialog.
#include <optional>

#include "prisk_shell/dialog_text.hpp"
#include "prisk_shell/opened_file.hpp"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkFileChooserNative GtkFileChooserNative;
typedef struct _GtkFileChooser GtkFileChooser;

namespace app_prisk_lib {

enum class DialogKind { Open, Save };

// A new dialog, not shown yet; the caller owns the reference. `parent` may be null.
GtkFileChooserNative* pptx_dialog(GtkWindow* parent, const std::optional<DialogText>& texts, DialogKind kind);

// What the user chose: a local path when the file has one, else its address; none when nothing
// was chosen.
std::optional<DialogAnswer> dialog_answer(GtkFileChooser* chooser);

}  // namespace app_prisk_lib
