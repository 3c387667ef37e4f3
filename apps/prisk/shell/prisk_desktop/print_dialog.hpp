#pragma once
// The desktop's print dialog for a window's page. The shell runs it itself rather than through the
// web engine's own: it starts on the sheet the page laid its pages out for, without margins, so that
// what prints is what the page's preview shows; and it hands the engine the sheet the user chose in
// the print settings as well as in the page setup (told a turned sheet by the page setup alone, the
// engine prints it blank).
#include <filesystem>
#include <optional>

#include "velkora_mobile/pdf.hpp"

typedef struct _WebKitWebView WebKitWebView;
typedef struct _GtkWindow GtkWindow;

namespace app_prisk_lib {

// On the main thread; waits for the user in a main loop of its own, then starts the print (which
// ends on its own) or, when the user cancels, does nothing. Print to File proposes the window's file
// (`deck`) under its own name with ".pdf", in its folder, as Save As and Export do; a window without
// a file proposes GTK's own name in `folder`.
void run_print_dialog(WebKitWebView* view, GtkWindow* parent, const std::optional<velkora_mobile::pdf::Paper>& sheet,
                      const std::optional<std::filesystem::path>& deck,
                      const std::optional<std::filesystem::path>& folder);

}  // namespace app_prisk_lib
