#pragma once
// The PDF commands: "export_pdf" asks where to write and prints the calling window's page there;
// "print_pdf" and "share_pdf", which the desktop has no service for, read their arguments and check
// the paper, then answer that this platform does not support them.
#include <functional>
#include <string_view>

#include "json/value.hpp"
#include "prisk_shell/command_handler.hpp"
#include "prisk_shell/file_commands.hpp"

typedef struct _WebKitWebView WebKitWebView;

namespace app_prisk_lib::pdf {

Answer unsupported_pdf(std::string_view command, const json::Value& args);

// Blocks on the dialog and the print; `view` is called on the main thread (null: the window is gone).
Answer export_pdf(const json::Value& args, DialogService& dialogs, std::function<WebKitWebView*()> view);

}  // namespace app_prisk_lib::pdf
